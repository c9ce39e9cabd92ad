// The process's one "C" locale object.
#include "platform/text/ClassicLocale.h"

namespace platform {

locale_t classicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace platform
