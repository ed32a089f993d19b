#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

// The progress window of a language pack load: an animated picture, "Loading Language
// Pack: " with the pack's name, and a progress bar that the loader drives.
class frmLoadProc : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadProc(QWidget *parent = nullptr);

    // Shows the window (not modal) for the pack of that name.
    void showForPack(const QString &packId);
    // Sets the progress bar (0 to 100).
    void setProgress(int value);

    QString labelText() const;
    int progress() const;
    int animationFrame() const { return AnimFrame; }

protected:
    void reject() override {} // no closing while a pack loads

private:
    void TimerAnim_Timer();

    QLabel *imgAnim = nullptr;
    QLabel *lblLoading = nullptr;
    QProgressBar *ProgBar = nullptr;
    QTimer *TimerAnim = nullptr;
    int AnimFrame = 1;
};

// Loads the language pack into the program-wide table while showing the progress window
// (from its "ID=" line on). False when the pack could not be loaded: the fatal report has
// been made then.
bool LanguagePack_LoadWithProgress(const QString &langPack);
