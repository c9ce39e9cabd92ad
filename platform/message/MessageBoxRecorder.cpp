// The recording message-box handler of tests.
#include "platform/message/MessageBoxRecorder.h"

namespace platform {

// Installs itself as the process-wide handler and puts the replaced one back on destruction, so
// nested recorders must end in reverse order.
MessageBoxRecorder::MessageBoxRecorder(std::vector<int> answers)
    : m_answers(answers.begin(), answers.end()),
      m_previous(setMessageBoxHandler([this](const MessageBoxRequest& request) { return answer(request); }))
{}

MessageBoxRecorder::~MessageBoxRecorder()
{
    setMessageBoxHandler(std::move(m_previous));
}

int MessageBoxRecorder::answer(const MessageBoxRequest& request)
{
    m_requests.push_back(request);
    if (m_answers.empty())
        return defaultMessageBoxResult(request.style);
    // Each answer is used once and returned as given; showMessageBox checks it against the style.
    const int result = m_answers.front();
    m_answers.pop_front();
    return result;
}

} // namespace platform
