// Texts and construction of the archive exception.
#include "platform/archive/CArchiveException.h"

namespace platform {

namespace {
std::string describe(CArchiveException::Cause cause, const std::string& detail)
{
    std::string text = "archive: ";
    text += CArchiveException::causeName(cause);
    if (!detail.empty()) {
        text += ": ";
        text += detail;
    }
    return text;
}
} // namespace

CArchiveException::CArchiveException(Cause cause, const std::string& detail)
    : std::runtime_error(describe(cause, detail)), m_cause(cause), m_detail(detail)
{}

const char* CArchiveException::causeName(Cause cause)
{
    switch (cause) {
    case none:
        return "none";
    case generic:
        return "generic";
    case readOnly:
        return "read only";
    case endOfFile:
        return "end of file";
    case writeOnly:
        return "write only";
    case badIndex:
        return "bad index";
    case badClass:
        return "bad class";
    case badSchema:
        return "bad schema";
    }
    return "unknown";
}

} // namespace platform
