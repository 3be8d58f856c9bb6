// The main window's menu items and tool buttons: each named for its texts and run guarded.

#include "app/main_window.h"
#include "widgets/named_widget.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// The action's trigger runs the handler inside Guarded. The handler is copied into the connection
// and stays alive as long as that connection does.
QAction* TForm1::AddGuardedItem(QMenu* menu, const char* name, const QString& text,
                                const std::function<void()>& handler)
{
    QAction* item = AddNamedAction(menu, name, text);
    connect(item, &QAction::triggered, this, [this, handler] { Guarded(handler); });
    return item;
}

QToolButton* TForm1::AddToolBarButton(QToolBar* bar, const char* name, const QString& text,
                                      const QString& tip, const std::function<void()>& handler)
{
    auto* button = NewNamed<QToolButton>(name, bar);
    button->setText(text);
    button->setToolTip(tip);
    bar->addWidget(button);
    // With an empty handler the button is created and placed but nothing is connected to its
    // click.
    if (handler)
        connect(button, &QToolButton::clicked, this, [this, handler] { Guarded(handler); });
    return button;
}
