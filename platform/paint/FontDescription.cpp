// Face substitution and realisation of font descriptions as toolkit fonts.
// Faces that templates and dialogs name map to the metric-compatible
// Liberation faces, so text measures as it was laid out to measure.

#include "platform/paint/FontDescription.h"
#include "platform/paint/PainterDeviceContextPrivate.h"

#include "platform/text/CaseMapping.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace platform {

std::string substituteFontFace(const std::string& faceName, std::uint8_t pitchAndFamily)
{
    const std::string face = toLower(faceName);
    if (face == "times new roman" || face == "times" || face == "tms rmn")
        return "Liberation Serif";
    if (face == "arial" || face == "ms sans serif" || face == "helvetica" || face == "helv" || face == "system"
        || face == "ms shell dlg")
        return "Liberation Sans";
    if (face == "courier new" || face == "courier" || face == "fixedsys")
        return "Liberation Mono";
    if (face.empty()) {
        if ((pitchAndFamily & 0x03) == FontPitch::Fixed || (pitchAndFamily & 0xF0) == FontFamily::Modern)
            return "Liberation Mono";
        if ((pitchAndFamily & 0xF0) == FontFamily::Roman)
            return "Liberation Serif";
        return "Liberation Sans";
    }
    return faceName;
}

QFont realizeFont(const FontDescription& description, double deviceHeight)
{
    std::string face = description.faceName.substr(0, 31);
    QFont font(QString::fromLatin1(substituteFontFace(face, description.pitchAndFamily).c_str()));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Unshaped, as the system's text calls measure and draw: a text is as
    // wide as the sum of its characters, so every prefix of a line measures
    // where it is drawn.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    int weight = description.weight <= 0 ? FontWeight::Normal : std::clamp(description.weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikeOut);

    double emPixels;
    if (deviceHeight < 0) {
        emPixels = -deviceHeight;
    } else {
        // A cell height: scale the em so that ascent + descent fill it.
        double cell = deviceHeight > 0 ? deviceHeight : 16.0;
        QFont probe = font;
        probe.setPixelSize(200);
        QFontMetricsF metrics(probe);
        double probeCell = metrics.ascent() + metrics.descent();
        emPixels = probeCell > 0 ? cell * 200.0 / probeCell : cell;
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(emPixels))));
    return font;
}

} // namespace platform
