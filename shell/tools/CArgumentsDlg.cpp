// The arguments dialog.

#include "shell/tools/CArgumentsDlg.h"

#include "resources/ResourceIds.h"

namespace {
constexpr int ArgumentsEdit = 1084;
constexpr int MaximumLength = 128;
} // namespace

CArgumentsDlg::CArgumentsDlg(platform::Window* parent) : platform::Dialog(resources::DialogId::Arguments, parent) {}

void CArgumentsDlg::dataExchange(platform::DataExchange& exchange)
{
    exchange.text(ArgumentsEdit, m_arguments);
    exchange.maxLength(ArgumentsEdit, MaximumLength, m_arguments);
}
