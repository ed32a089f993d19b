#pragma once

#include "trainer/ui/HintPicker.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class StudyRandom;

// The tips window: one of the sixteen tips, drawn at random when it opens, "next" for the
// following one, a link to the web page the tip tells of, and the box for showing the
// tips after every login. The window closes with OK or through its link; the caller
// stores the box's value and opens the link's page.
class frmHints : public QDialog {
    Q_OBJECT
public:
    // showAtStart: what the box shows when the window opens.
    frmHints(StudyRandom &random, bool showAtStart, QWidget *parent);

    bool showAtStart() const;
    // The tip whose link was clicked; -1 when the window was closed with OK.
    int linkChosen() const { return m_linkChosen; }

    QPlainTextEdit *hintBox() const { return txtHint; }
    QLabel *linkLabel() const { return lblLink; }
    QPushButton *nextButton() const { return cmdAction[1]; }
    QPushButton *okButton() const { return cmdAction[0]; }
    QCheckBox *showAtStartBox() const { return chkCheck; }
    int hintShown() const { return m_hints.current(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Hint_Show(int hint);

    HintPicker m_hints;
    int m_linkChosen = -1;

    QLabel *lblCaption = nullptr;
    QPlainTextEdit *txtHint = nullptr;
    QLabel *lblLink = nullptr;
    QPushButton *cmdAction[2] = {};
    QCheckBox *chkCheck = nullptr;
};
