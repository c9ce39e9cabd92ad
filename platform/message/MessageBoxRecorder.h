// A message-box handler for tests: while it lives it records every request
// and answers each with the next of the results it was given, or with the
// default button's result when none is left.
#pragma once

#include "platform/message/MessageBox.h"

#include <deque>
#include <vector>

namespace platform {

class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(std::vector<int> answers = {});
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void addAnswer(int result) { m_answers.push_back(result); }
    const std::vector<MessageBoxRequest>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    int answer(const MessageBoxRequest& request);

    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_requests;
    MessageBoxHandler m_previous;
};

} // namespace platform
