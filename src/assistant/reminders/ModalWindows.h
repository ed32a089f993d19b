#pragma once

#include <QObject>

// How many modal windows of the Assistant are open. Every modal window holds a
// ModalScope while it is open; the due check and the main window's commands go by
// anyOpen(), and opened() or closed() tell when the count leaves or reaches zero (the
// reminder timer and its status icon follow them). One counter serves the whole program.
class ModalWindows : public QObject {
    Q_OBJECT
public:
    static ModalWindows &instance();

    bool anyOpen() const { return m_open > 0; }
    int openCount() const { return m_open; }

    void enter();
    void leave();

signals:
    void opened(); // the first modal window opened
    void closed(); // the last modal window closed

private:
    int m_open = 0;
};

// Counts one modal window as open for its lifetime.
class ModalScope {
public:
    explicit ModalScope(ModalWindows &windows = ModalWindows::instance()) : m_windows(windows) { m_windows.enter(); }
    ~ModalScope() { m_windows.leave(); }
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

private:
    ModalWindows &m_windows;
};
