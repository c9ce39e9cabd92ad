/*
 * Checks which buttons and which default answer a message box style stands for, and how
 * showMessageBox gets its answer. A recorder or scoped handler answers for as long as it is in
 * scope, the innermost one first. Its answer counts only if it is a button of the style; otherwise
 * the default button does, as it does when a recorder has run out of answers or no handler is
 * left. A handler must therefore be constructed before the call it is meant to catch.
 */
#include "platform/message/MessageBox.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/message/ScopedMessageBoxHandler.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MessageBoxStyles, ButtonsAndDefaultButtonFollowTheStyle)
{
    struct Case {
        unsigned style;
        std::vector<int> buttons;
        int defaultResult;
    };
    // The default-button flag counts along the list: MB_YESNOCANCEL with MB_DEFBUTTON3 gives the
    // third entry, IDCANCEL. Icon and modality flags change neither the buttons nor the default.
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL, {IDOK}, IDOK},
        {MB_OK | MB_DEFBUTTON2, {IDOK}, IDOK}, // no second button: the first
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO},
        {MB_RETRYCANCEL | MB_ICONSTOP | MB_SYSTEMMODAL, {IDRETRY, IDCANCEL}, IDRETRY},
        {0x000E, {IDOK}, IDOK}, // an unknown button set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(messageBoxButtons(c.style), c.buttons);
        EXPECT_EQ(defaultMessageBoxResult(c.style), c.defaultResult);
        // Every button id is tried, along with 0 and 99, which belong to no button, so a result
        // accepted wrongly fails as surely as one refused wrongly.
        for (int result : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, 0, 99}) {
            const bool listed = std::find(c.buttons.begin(), c.buttons.end(), result) != c.buttons.end();
            EXPECT_EQ(isMessageBoxResultOf(c.style, result), listed) << result;
        }
    }
}

TEST(MessageBoxHandlerTest, TheRecorderSeesEveryRequestAndAnswersInTurn)
{
    // Two answers serve three boxes. The third finds none left and gets its style's default, the
    // second of OK and Cancel, yet it is recorded like the others.
    MessageBoxRecorder recorder({IDNO, IDRETRY});
    EXPECT_EQ(showMessageBox("Do you want to exit\nWill?", "", MB_YESNO), IDNO);
    EXPECT_EQ(showMessageBox("Insert the disc", "Homelex", MB_RETRYCANCEL | MB_ICONEXCLAMATION), IDRETRY);
    EXPECT_EQ(showMessageBox("No answers left", "", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    ASSERT_EQ(recorder.requests().size(), 3u);
    EXPECT_EQ(recorder.requests()[0].text, "Do you want to exit\nWill?");
    EXPECT_EQ(recorder.requests()[0].caption, "");
    EXPECT_EQ(recorder.requests()[1].caption, "Homelex");
    EXPECT_EQ(recorder.requests()[1].style, MB_RETRYCANCEL | MB_ICONEXCLAMATION);
    recorder.clear();
    EXPECT_TRUE(recorder.requests().empty());
}

TEST(MessageBoxHandlerTest, AnAnswerThatIsNoButtonOfTheBoxCountsAsTheDefault)
{
    // IDYES is no button of an OK box, so IDOK comes back, but the answer is used up all the same:
    // were it kept, the Yes/No box would accept it and return IDYES instead of its default IDNO.
    MessageBoxRecorder recorder({IDYES, IDCANCEL});
    EXPECT_EQ(showMessageBox("Unable to run tool.", "", MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(showMessageBox("Exit?", "", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

TEST(MessageBoxHandlerTest, HandlersNestAndTheDefaultPrintsAndAnswersTheDefaultButton)
{
    {
        MessageBoxRecorder outer({IDOK});
        {
            int seen = 0;
            ScopedMessageBoxHandler inner([&](const MessageBoxRequest& request) {
                ++seen;
                EXPECT_EQ(request.text, "inner");
                return IDCANCEL;
            });
            EXPECT_EQ(showMessageBox("inner", "", MB_OKCANCEL), IDCANCEL);
            EXPECT_EQ(seen, 1);
        }
        EXPECT_EQ(showMessageBox("outer", "", MB_OKCANCEL), IDOK);
        // One request, not two: the box shown while the inner handler was in force never reached
        // the outer recorder.
        EXPECT_EQ(outer.requests().size(), 1u);
    }
    // No handler left: the text goes to standard error, as UTF-8.
    testing::internal::CaptureStderr();
    // The byte FC is u umlaut in Windows-1252 and becomes the two bytes C3 BC in UTF-8.
    EXPECT_EQ(showMessageBox("M\xFCller", "", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Homelex: M\xC3\xBCller\n");
}

TEST(MessageBoxHandlerTest, AHandlerMayShowAnotherBox)
{
    MessageBoxRecorder recorder;
    // The handler is entered again while its first call is still running: "first" shows "second",
    // which gets IDYES, and that turns into IDOK for the outer box.
    ScopedMessageBoxHandler nested([&](const MessageBoxRequest& request) {
        if (request.text == "first")
            return showMessageBox("second", "", MB_YESNO) == IDYES ? IDOK : IDCANCEL;
        return IDYES;
    });
    EXPECT_EQ(showMessageBox("first", "", MB_OKCANCEL), IDOK);
}
