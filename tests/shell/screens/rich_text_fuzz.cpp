// Fuzz target: the description of a template, which the category browser
// shows in its pane, as bytes: laid out for a narrow, a pane-wide and a
// one-pixel width and walked run by run as the pane draws it. The
// description is read from a template file, so every byte is outside
// input: no code may read past the text, loop for ever or make an endless
// number of fonts, whatever its braces and numbers say.
#include "platform/ui/GuiApplication.h"
#include "shell/screens/CRichTextDoc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Fonts come from fontconfig, whose process-lifetime caches are never
// freed: no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool prepared = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::ensureGuiApplication();
        return true;
    }();
    (void)prepared;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int width : {249, 60, 1}) {
        shell::CRichTextDoc document;
        document.SetText(text);
        int height = 0;
        document.LayoutText(width, height);
        for (int y : {0, height / 2, height}) {
            document.SeekFirstVisibleLine(y);
            std::size_t characters = 0;
            while (const shell::TextRun* run = document.NextRun())
                characters += document.RunText(*run).size();
            if (characters > document.GetText().size() * 2 + 16)
                std::abort(); // runs cover the text, never more
        }
    }
    return 0;
}
