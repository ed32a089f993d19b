#pragma once

#include "trainer/study/Results.h"
#include "trainer/study/StudyQuestions.h"

#include <QDateTime>
#include <QDialog>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
struct Trainer;

// What the results of a finished session are made of.
struct StudyResultData {
    int totalCount = 0;
    int rightCount = 0;
    StudyUnknownList unknown;
};

// The trend graph (picScreen): draws a TrendGeometry given in twips.
class ResultsTrendGraph : public QWidget {
    Q_OBJECT
public:
    explicit ResultsTrendGraph(QWidget *parent = nullptr);
    void setTrend(const TrendGeometry &trend, int timeFormatId);
    const TrendGeometry &trend() const { return m_trend; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TrendGeometry m_trend;
    int m_timeFormat = 0;
};

// The bar of the success percentage (PBTendenz): red, filled from the left in green.
class ResultsPercentBar : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPercentBar(QWidget *parent = nullptr);
    // PBTendenz_Value; PBTendenzValue is the value last drawn.
    void setPercent(int percent);
    int percent() const { return m_percent; }
    int filledWidth() const;
    QSize sizeHint() const override { return {200, 18}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_percent = 0;
};

// The results window: borderless, centred, modal. With the data of a finished session it
// shows the counts, the percentage, the grade and the trend of the unit's last results,
// and stores the new result (learning record, last-test date) once per opening; closing
// it writes the file of the words not known and tells the study window whether a test
// series goes on. Opened for a unit chosen in the unit manager, it shows the stored trend
// without storing anything.
class frmResult : public QDialog {
    Q_OBJECT
public:
    // The results of the session just finished (the study unit, the series and the
    // learning records are those of the session record).
    frmResult(Trainer &trainer, StudyResultData data, QWidget *parent = nullptr);
    // The stored trend of a unit: folder path and file name without extension, both stored
    // form relative to the data root.
    frmResult(Trainer &trainer, const QString &folderPath, const QString &fileName, QWidget *parent = nullptr);

    // The moment the window counts as opened (DateNow); the clock when not set.
    void setNow(const QDateTime &now) { m_now = now; }

    // What closing decided (the results of a session).
    const ResultsNext &next() const { return m_next; }
    // The percentage last drawn into the bar (PBTendenzValue).
    int PBTendenzValue() const { return m_bar ? m_bar->percent() : 0; }

    // Controls, for tests and screenshots.
    QGroupBox *frame(int i) const { return Frame[i]; }
    QLabel *label(int i) const { return lblLabel[i]; }
    QLabel *percentLabel() const { return lblTendenz; }
    QLabel *dateLabel() const { return lblDate; }
    // Says why the result is not kept in the learning records; hidden when it is kept.
    QLabel *notKeptLabel() const { return lblNotKept; }
    ResultsPercentBar *percentBar() const { return m_bar; }
    ResultsTrendGraph *trendGraph() const { return picScreen; }
    QPushButton *closeButton() const { return cmdAction; }
    bool resultsShown() const { return m_started; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

public slots:
    void reject() override; // Escape and closing act as the close button

private:
    void Controls_Build();
    void GUI_Initialize();
    void GUI_PrintResults();
    void GUI_PrintResultsWithoutSavingNew();
    void cmdAction_Click();
    ResultsContext context();

    Trainer &m_trainer;
    StudyResultData m_data;
    bool m_storedTrend = false; // Tag "1"
    QString m_folderPath, m_fileName;
    QDateTime m_now;
    ResultsNext m_next;
    bool m_started = false;
    bool m_closing = false;

    QGroupBox *Frame[2] = {};
    QLabel *lblLabel[6] = {};
    QLabel *lblTendenz = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblNotKept = nullptr;
    ResultsPercentBar *m_bar = nullptr;
    ResultsTrendGraph *picScreen = nullptr;
    QPushButton *cmdAction = nullptr;
};
