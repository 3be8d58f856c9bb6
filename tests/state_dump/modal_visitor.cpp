/*
 * Takes hold of modal dialogs while the program's own exec() loop runs them. VisitModal starts a
 * zero-interval timer before calling open, so the timer fires inside the dialog's event loop and
 * hands the new modal window to the visit. MessageLog replaces the message boxes while it lives
 * and, every 100 ms, closes any modal window that no visit on the shared stack is waiting for.
 */
#include "modal_visitor.h"

#include "widget_dump.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

// The visits under way, the innermost last: a modal window one of them is about to take
// is no stray.
struct Visit {
    QWidget* Before = nullptr; // the modal window open when the visit began
    QWidget* Dialog = nullptr; // the dialog it took, once it appeared
};
std::vector<Visit*>& Visits()
{
    static std::vector<Visit*> visits;
    return visits;
}

// A window is expected when a visit holds it, or when a visit still waiting sees a modal window
// other than the one open as it began.
bool Expected(QWidget* modal)
{
    for (const Visit* visit : Visits())
        if (visit->Dialog == modal || (!visit->Dialog && visit->Before != modal))
            return true;
    return false;
}

} // namespace

void CloseModal(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}

bool VisitModal(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& visit)
{
    Visit state;
    state.Before = QApplication::activeModalWidget();
    Visits().push_back(&state);
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Until a new modal window appears, ticks do nothing.
        if (state.Dialog || !modal || modal == state.Before)
            return;
        state.Dialog = modal;
        poll.stop();
        visit(*modal);
        // A visit may have closed it, as OK does.
        if (modal->isVisible())
            CloseModal(modal);
    });
    poll.start();
    // Returns only once the dialog has closed; the timer ticks inside its event loop.
    open();
    poll.stop();
    Visits().pop_back();
    return state.Dialog != nullptr;
}

MessageLog::MessageLog()
{
    // Kept to be put back when the log is destroyed.
    previous_ = SetMessages(this);
    watch_ = new QTimer;
    watch_->setInterval(100);
    QObject::connect(watch_, &QTimer::timeout, [this] { CatchStrayDialog(); });
    watch_->start();
}

MessageLog::~MessageLog()
{
    delete watch_;
    SetMessages(previous_);
}

void MessageLog::Add(const QString& kind, const QString& title, const QString& text)
{
    lines_ << step_ + QLatin1Char(' ') + kind + QLatin1Char(' ') + Quoted(title) + QLatin1Char(' ') + Quoted(text);
}

void MessageLog::Information(QWidget*, const QString& title, const QString& text)
{
    Add(QStringLiteral("information"), title, text);
}

void MessageLog::Error(QWidget*, const QString& title, const QString& text)
{
    Add(QStringLiteral("error"), title, text);
}

bool MessageLog::Question(QWidget*, const QString& title, const QString& text)
{
    Add(QStringLiteral("question"), title, text);
    return false;
}

SaveChoice MessageLog::SaveChanges(QWidget*, const QString& title, const QString& text)
{
    Add(QStringLiteral("save-question"), title, text);
    return SaveChoice::Discard;
}

void MessageLog::CatchStrayDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || Expected(modal))
        return;
    lines_ << step_ + QStringLiteral(" dialog ") + modal->objectName();
    for (const QString& line : DumpWindow(modal))
        lines_ << step_ + QStringLiteral(" dialog ") + line;
    // Closing it lets the call that opened it return, so the run goes on.
    CloseModal(modal);
}
