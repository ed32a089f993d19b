#pragma once

#include "assistant/shell/pages/AssistantPage.h"

#include <QObject>

class AssistantPageHost;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The word list page ("Vokabelverwaltung"): the entry list and the four fields of an
// entry with their buttons. Here the page has its controls and captions; what the entries
// and their files do comes with the word collector.
class WordListPage : public QObject, public AssistantPage {
    Q_OBJECT
public:
    explicit WordListPage(AssistantPageHost &host, QObject *parent = nullptr);

    QWidget *Page_Build(QWidget *frame) override;
    void Texts_Apply() override;
    QWidget *focusField() const override;
    void Fonts_Apply(const std::array<QFont, 4> &fonts) override;

    // The controls, for the collector's behaviour and for tests.
    QListWidget *lstEntries = nullptr;
    QLabel *lblEntries = nullptr;
    std::array<QLabel *, 4> lblField{};
    std::array<QLineEdit *, 4> txtField{}; // foreign word, meaning, pronunciation, annotation
    QPushButton *cmdSaveEntry = nullptr;
    QPushButton *cmdDeleteEntry = nullptr;

protected:
    // Makes entry field i (0 foreign word to 3 annotation); a page with the fields'
    // behaviour makes its own kind of box.
    virtual QLineEdit *Field_Make(int field, QWidget *parent);

    AssistantPageHost &m_host;
};
