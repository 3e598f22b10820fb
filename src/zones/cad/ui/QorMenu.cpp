#include "zones/cad/ui/QorMenu.h"

#include "zones/cad/QorObjects.h"

QMenu* NewQorPopupMenu(const TQorMenu& menu, QWidget* parent, const std::function<void(int tag)>& chosen)
{
    auto* popup = new QMenu(parent);
    for (const TQorMenuItem& item : menu.Items) {
        if (!item.Visible)
            continue;
        if (item.Caption == QStringLiteral("-")) {
            popup->addSeparator();
            continue;
        }
        QAction* action = popup->addAction(item.Caption);
        action->setEnabled(item.Enabled);
        const int tag = item.Tag;
        QObject::connect(action, &QAction::triggered, popup, [chosen, tag] {
            if (chosen)
                chosen(tag);
        });
    }
    return popup;
}
