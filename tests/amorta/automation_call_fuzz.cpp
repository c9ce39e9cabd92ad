// Fuzz target: what a peer on the bus can send the Amorta object. The
// bytes become (type, value) pairs as the wire carries them, which are read
// as the server reads them and handed to the computing methods; and loan
// requests for the schedule engine. Nothing may crash, hang or read out of
// bounds, whatever the figures (NaN, infinities, extreme counts and dates).
#include "amorta/CAmortSchedule.h"
#include "amorta/CAppObject.h"
#include "platform/automation/AutomationWirePrivate.h"

#include <QDBusVariant>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t byte() { return at < size ? data[at++] : 0; }
    template <typename T>
    T value()
    {
        T v{};
        unsigned char bytes[sizeof(T)] = {};
        for (auto& b : bytes)
            b = byte();
        std::memcpy(&v, bytes, sizeof(T));
        return v;
    }
};

platform::WireValue wireValue(Reader& in)
{
    static const quint16 types[] = {0, 2, 3, 4, 5, 6, 7, 8, 11, 9};
    const quint16 type = types[in.byte() % 10];
    // The value's D-Bus type: usually the one its word asks for, sometimes another.
    const int form = in.byte() % 8;
    QVariant value;
    switch (form == 0 ? in.byte() % 6 : -1) {
    case 0:
        value = QVariant::fromValue(in.value<qint16>());
        break;
    case 1:
        value = QVariant::fromValue(in.value<qint32>());
        break;
    case 2:
        value = QVariant::fromValue(in.value<double>());
        break;
    case 3:
        value = QVariant::fromValue(in.value<qlonglong>());
        break;
    case 4:
        value = QVariant(QStringLiteral("x"));
        break;
    case 5:
        value = QVariant(bool(in.byte() & 1));
        break;
    default:
        switch (type) {
        case 0:
            value = QVariant::fromValue(uchar(0));
            break;
        case 2:
            value = QVariant::fromValue(in.value<qint16>());
            break;
        case 3:
            value = QVariant::fromValue(in.value<qint32>());
            break;
        case 4:
        case 5:
        case 7:
            value = QVariant::fromValue(in.value<double>());
            break;
        case 6:
            value = QVariant::fromValue(in.value<qlonglong>());
            break;
        case 8: {
            static const char* const words[] = {"MONTHLY", "daily",         "Weekly",    "bi-weekly", "QUARTERLY",
                                                "annual",  "semi-annually", "bimonthly", "12",        "1/31/2001",
                                                ""};
            value = QVariant(QString::fromLatin1(words[in.byte() % 11]));
            break;
        }
        default:
            value = QVariant(bool(in.byte() & 1));
            break;
        }
    }
    return platform::WireValue{type, QDBusVariant(value)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint8_t mode = in.byte();
    if (mode & 0x80) {
        CAmortSchedule engine;
        ScheduleRow* rows = nullptr;
        int error = 0;
        const double principal = in.value<double>();
        const double payment = in.value<double>();
        const double rate = in.value<double>();
        const auto count = static_cast<std::int16_t>(in.value<std::int16_t>() % 600);
        const double finalAmount = in.value<double>();
        const std::int64_t date = in.value<std::int32_t>();
        const auto periods = static_cast<std::int16_t>(in.value<std::int16_t>());
        if (engine.Build(rows, principal, payment, rate, count, finalAmount, date, periods, error))
            FreeScheduleRows(rows);
        return 0;
    }
    // The methods that compute; the ones that show or print are left out.
    static const char* const methods[] = {"LastPaymentDate", "FirstPaymentDate", "PaymentAmnt", "paymentamnt"};
    const char* method = methods[mode % 4];
    std::vector<platform::Variant> arguments;
    const int count = in.byte() % 12;
    for (int i = 0; i < count; ++i) {
        platform::Variant value;
        if (platform::fromWireValue(wireValue(in), value))
            arguments.push_back(value);
    }
    CAppObject object;
    object.invoke(method, arguments);
    return 0;
}
