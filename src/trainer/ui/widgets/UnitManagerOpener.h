#pragma once

#include "trainer/manager/UnitManager.h"

#include <functional>
#include <memory>

class EditorFrame;
class QWidget;
class StudyPagesController;
struct Trainer;

// The unit manager as the main window's pages open it: the editor to load and save, the
// study pages to choose a unit for learning or add units to the test list. It sets the
// session's UnitLoadMode for the time the manager is open, gives it its context, and
// answers it through one port that reaches the editor, the recent files, the study pages
// and the status line.
class UnitManagerOpener {
public:
    UnitManagerOpener(Trainer &trainer, QWidget &window);
    ~UnitManagerOpener();

    // Who answers the unit manager: the status line, the editor frame, the study pages.
    void setStatusOutput(std::function<void(const QString &)> output) { m_statusOutput = std::move(output); }
    void setPages(EditorFrame *editor, StudyPagesController *study);

    // Shows the unit manager modally for mode (a UnitLoadModeValue); UnitLoadMode is mode
    // while it is open and 0 again afterwards. The study pages' choices travel through the
    // dialog and come back into the session when it closes.
    void LoadFileHandlerProcess_Begin(int mode);

    // The context the unit manager opens with for mode; loads and saves without its
    // window use it too.
    ManagerContext FileHandler_Context(int mode) const;
    // The port through which the unit manager and the loaders reach the window.
    UnitManagerPort &port();

    // The unit manager's dialog. Tests put a stand-in here; an empty runner is the dialog
    // itself.
    using FileHandlerRunner = std::function<void(const ManagerContext &, UnitManagerPort &)>;
    void setFileHandlerRunner(FileHandlerRunner runner) { m_runner = std::move(runner); }

private:
    class Port;
    friend class Port;

    Trainer &m_trainer;
    QWidget &m_window;
    std::function<void(const QString &)> m_statusOutput;
    EditorFrame *m_editor = nullptr;
    StudyPagesController *m_study = nullptr;
    std::unique_ptr<Port> m_port;
    FileHandlerRunner m_runner;
};
