// The installed interview services.
#include "document/DocumentInterview.h"

namespace {
// Keeps the one process-wide interview pointer, null until set and never deleted here.
DocumentInterview* installed = nullptr;
}

DocumentInterview* documentInterview()
{
    return installed;
}

void setDocumentInterview(DocumentInterview* interview)
{
    installed = interview;
}
