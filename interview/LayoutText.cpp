// Splitting a layout text into its codes (see LayoutText.h).

#include "interview/LayoutText.h"

// Scans the text once, with start marking where the pending run begins; a code first closes that
// run, then adds its own token, and whatever is left becomes the trailing run. For "Pay $@%" the
// run measures "Pay $", its text is "Pay " with dollar set, and a percent slot follows at position
// 5. Empty text gives no tokens.
std::vector<LayoutToken> SplitLayoutText(const std::string& text)
{
    std::vector<LayoutToken> tokens;
    std::size_t pos = 0;
    std::size_t start = 0;
    while (pos < text.size()) {
        // A backslash at the very end, or before another character, stays ordinary text.
        const bool lineBreak = text[pos] == '\\' && pos + 1 < text.size() && text[pos + 1] == 'n';
        const bool slot = text[pos] == '@';
        if (!lineBreak && !slot) {
            ++pos;
            continue;
        }
        if (pos > start) {
            LayoutToken run;
            run.kind = LayoutToken::Run;
            run.position = start;
            run.measured = text.substr(start, pos - start);
            run.text = run.measured;
            // The run is not empty here, so back() is valid. One closing code is taken at most:
            // "a^$" before a slot keeps "a^".
            if (slot && run.text.back() == '^') {
                run.text.pop_back();
                run.endsLink = true;
            } else if (slot && run.text.back() == '$') {
                run.text.pop_back();
                run.dollar = true;
            }
            tokens.push_back(std::move(run));
        }
        if (lineBreak) {
            LayoutToken brk;
            brk.kind = LayoutToken::LineBreak;
            brk.position = pos;
            tokens.push_back(brk);
            pos += 2;
            start = pos;
            continue;
        }
        LayoutToken at;
        at.kind = LayoutToken::Slot;
        at.position = pos;
        std::size_t next = pos + 1;
        if (next < text.size() && text[next] == '&') {
            at.noAlign = true;
            ++next;
        } else if (next < text.size() && text[next] == '~') {
            ++next;
        }
        if (next < text.size() && text[next] == '%') {
            at.percent = true;
            ++next;
        }
        tokens.push_back(at);
        pos = next;
        start = next;
    }
    if (start < text.size()) {
        LayoutToken rest;
        rest.kind = LayoutToken::Run;
        rest.position = start;
        rest.measured = rest.text = text.substr(start);
        rest.trailing = true;
        tokens.push_back(std::move(rest));
    }
    return tokens;
}
