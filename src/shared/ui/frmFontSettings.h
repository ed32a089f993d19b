#pragma once

#include "shared/settings/FontSetting.h"
#include "shared/settings/FontChoice.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The font dialog: the name, size, bold and italic of one of the user's four font slots
// (0 foreign word, 1 native meaning, 2 pronunciation, 3 annotation), with a preview the
// learner can type into. Both programs use it. Apply (Enter) takes the choice, cancel (Esc) keeps the slot.
class frmFontSettings : public QDialog {
    Q_OBJECT
public:
    // The dialog for a slot, offering the font names given and the sizes 6 to 36.
    frmFontSettings(const FontSetting &slot, const QStringList &names, QWidget *parent);

    // The slot as the dialog's choice stands (what apply stores).
    FontSetting Font_SetNew() const;

    QGroupBox *frame(int index) const { return Frame[index]; }
    QLabel *label(int index) const { return lblFont[index]; }
    QComboBox *list(int index) const { return CmbList[index]; }
    QCheckBox *styleBox(int index) const { return CheckFont[index]; }
    QPlainTextEdit *preview() const { return TXTPreview; }
    QPushButton *button(int index) const { return cmdAction[index]; }

private:
    void GUI_Initialize(const FontSetting &slot);
    void Texts_Apply();
    void Preview_Change();
    FontChoice choice() const;

    QStringList m_names;
    QStringList m_sizes;
    // Holds the preview back while the lists are filled.
    bool PreviewIsActive = false;

    std::array<QGroupBox *, 2> Frame{};
    std::array<QLabel *, 2> lblFont{};
    std::array<QComboBox *, 2> CmbList{};
    std::array<QCheckBox *, 2> CheckFont{};
    QPlainTextEdit *TXTPreview = nullptr;
    std::array<QPushButton *, 2> cmdAction{};
};
