// "Interview State Stream" of a saved document: where the interview stands.
// The current screen (WORD), the state word of each entry of the flow table
// in entry order (no count: the entry count is the template's), the number
// of screens in the Back history (WORD) and the history, oldest first.
//
// The states live in the first word of each six-byte entry at the start of
// the flow blob; everything else of the blob comes from the template.
#pragma once

#include "model/CFlowTable.h"
#include "platform/storage/Storage.h"

inline constexpr const char* InterviewStateStreamName = "Interview State Stream";

// Loading: a missing stream raises the file exception; a short one the
// archive's end-of-file exception, leaving the flow table as it was.
// Storing: a failed creation raises the file exception.
bool SerializeInterviewState(CFlowTable& flow, platform::Storage& storage, bool loading);
