#pragma once

#include "shared/lang/LangTexts.h"
#include "trainer/ui/editor/EditorController.h"

#include <QDate>
#include <QList>
#include <QString>

#include <deque>

// A stand-in for the editor page: records what the controller asks of it and answers
// questions from a script (No when the script is empty).
class FakeEditorPort : public EditorPort {
public:
    void beep() override { ++beeps; }
    MessageAnswer ask(int textNo, MessageIcon icon, MessageButtons buttons) override {
        asked.append(textNo);
        askedIcons.append(icon);
        if (!answers.empty()) {
            const MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok
               : buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                                     : MessageAnswer::No;
    }
    void focus(EditorFocus target) override { focused = target; }
    void statusOutput(const QString &text) override { status = text; }
    void toolWindows_Unload() override { ++toolWindowsUnloaded; }
    bool specialChars_IsShown() override { return specialCharsShown; }
    void specialChars_MoveOver(int list) override { specialCharsOver = list; }
    QDate today() override { return QDate(2026, 3, 5); }

    int beeps = 0;
    QList<int> asked;
    QList<MessageIcon> askedIcons;
    std::deque<MessageAnswer> answers;
    EditorFocus focused = EditorFocus::MainWindow;
    QString status = QStringLiteral("<untouched>");
    int toolWindowsUnloaded = 0;
    bool specialCharsShown = false;
    int specialCharsOver = -1;
};

// Pack texts for the numbers the editor builds texts from.
inline void EditorTest_SetTexts() {
    LangTexts texts;
    for (int i = 0; i < 700; ++i)
        texts.Texts.append(QString());
    texts.Texts[215] = QStringLiteral("Word");
    texts.Texts[216] = QStringLiteral("Meaning");
    texts.Texts[217] = QStringLiteral("Pronunciation");
    texts.Texts[218] = QStringLiteral("Note");
    texts.Texts[605] = QStringLiteral("New unit");
    texts.Texts[606] = QStringLiteral("Unit:");
    LangTexts_Set(texts);
}
