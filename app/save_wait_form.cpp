#include "app/save_wait_form.h"

#include "app/message_box_notifier.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {

// How often the lock is looked for: the save goes on as soon as the other has ended.
constexpr int LookIntervalMs = 20;

} // namespace

TSaveWaitForm::TSaveWaitForm(const std::filesystem::path& file, QWidget* parent) : QDialog(parent)
{
    setObjectName("SaveWaitForm");
    setWindowTitle(ShownBoxTitle(MessageTitle));
    LBWaitingText = NewNamed<QLabel>("LBWaitingText", this);
    LBWaitingText->setText("Another program is saving\n" + QString::fromStdString(file.string()) +
                           ".\nThis save waits until it has finished. Cancel leaves the file as it is.");
    LBWaitingText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A bar that runs without an end: the window is alive while nothing is known of how long.
    WaitingBar = NewNamed<QProgressBar>("WaitingBar", this);
    WaitingBar->setRange(0, 0);
    WaitingBar->setTextVisible(false);
    CancelButton = NewNamed<QPushButton>("CancelButton", "Cancel", this);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBWaitingText);
    layout->addWidget(WaitingBar);
    layout->addLayout(RightAlignedRow({CancelButton}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool SaveWaitFormWaiter::WaitForLock(const std::filesystem::path& file, const std::function<bool()>& takeLock)
{
    TSaveWaitForm form(file, QApplication::activeWindow());
    bool taken = false;
    std::exception_ptr failure;
    QTimer look;
    look.setInterval(LookIntervalMs);
    QObject::connect(&look, &QTimer::timeout, &form, [&] {
        // Nothing may leave a handler of the event loop: a failure is raised again below.
        try {
            taken = takeLock();
        } catch (...) {
            failure = std::current_exception();
        }
        if (taken || failure) {
            look.stop();
            form.accept();
        }
    });
    look.start();
    // Cancel is to be clicked, even where the save began under a wait cursor.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    form.exec();
    QGuiApplication::restoreOverrideCursor();
    look.stop();
    if (failure)
        std::rethrow_exception(failure);
    return taken;
}
