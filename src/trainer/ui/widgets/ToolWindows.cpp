#include "trainer/ui/widgets/ToolWindows.h"

#include "shared/ui/Forms.h"

#include <QCoreApplication>
#include <QWidget>

namespace {
// The names the special-character and the search windows carry.
const QString KeysWindowName = QStringLiteral("frmKeys");
const QString SearchWindowName = QStringLiteral("FrmSearch");
} // namespace

void ToolWindows::hide() {
    QWidget *keys = Forms_Find(KeysWindowName);
    QWidget *search = Forms_Find(SearchWindowName);
    m_keysHidden = keys && keys->isVisible();
    m_searchHidden = search && search->isVisible();
    if (m_keysHidden)
        keys->hide();
    if (m_searchHidden)
        search->hide();
    if (m_keysHidden || m_searchHidden)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ToolWindows::restore() {
    // Only windows still open come back: closing the editor may have closed them.
    if (m_keysHidden)
        if (QWidget *keys = Forms_Find(KeysWindowName))
            keys->show();
    if (m_searchHidden)
        if (QWidget *search = Forms_Find(SearchWindowName))
            search->show();
    m_keysHidden = m_searchHidden = false;
}
