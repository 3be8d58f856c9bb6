/*
 * Starts the program inside a throwaway home folder, routes its messages, modal dialogs, links and
 * newly shown windows into a record, and walks every command of a window to check that each one
 * does something a user could see. ProgramHome points the home and XDG folders at a temporary
 * directory and fills it with materials and example projects. RunningProgram builds the settings,
 * the notifier and the main window, and Observe takes a snapshot of the events, clipboard,
 * settings, calculations, project, files, widgets and windows. Walk presses each command between
 * two snapshots, and Differences says what changed. Expectations that fail are reported through
 * gtest.
 */
#include "command_walk.h"

#include "app/about_box.h"
#include "app/catalogue_export_dialog.h"
#include "app/material_dialog.h"
#include "app/program_windows.h"
#include "app/settings_dialog.h"
#include "app/startup_services.h"

#include "databases/windows/materials_editor_form.h"
#include "databases/windows/materials_user_lists_form.h"
#include "reports/pdf_dialog.h"
#include "tools/auralisation_windows/audio_source_form.h"

#include "engine/file_locations.h"
#include "engine/notifier.h"
#include "engine/project_file.h"
#include "engine/settings_store.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QXYSeries>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------
// The program's folders

namespace {

// Joins a path under the source tree named by ORVEL_SOURCE_DIR, so test data is read from the
// checkout whatever the working directory is.
fs::path SourceFolder(const char* relative)
{
    return fs::path(ORVEL_SOURCE_DIR) / relative;
}

} // namespace

// Points each home and XDG variable at its own folder under the temporary dir_, and saves the old
// values so the destructor can put them back. It then copies the materials into
// machine/<OrvelDataFolder>/Materials and the example projects into projects.
ProgramHome::ProgramHome()
{
    const fs::path root = dir_.path().toStdString();
    const std::pair<const char*, fs::path> folders[] = {
        {"HOME", root / "home"},
        {"XDG_DATA_HOME", root / "home/.local/share"},
        {"XDG_CONFIG_HOME", root / "home/.config"},
        {"XDG_CACHE_HOME", root / "home/.cache"},
        {"XDG_STATE_HOME", root / "home/.local/state"},
    };
    for (const auto& [name, folder] : folders) {
        const char* value = std::getenv(name);
        // An unset variable is saved as nullopt, not as an empty string, so the destructor can
        // unset it again.
        savedEnvironment_[name] = value ? std::optional<std::string>(value) : std::nullopt;
        fs::create_directories(folder);
        // The folder is created before the variable points at it, and the third argument 1
        // overwrites any existing value.
        setenv(name, folder.c_str(), 1);
    }
    const fs::path machine = root / "machine" / OrvelDataFolder;
    fs::create_directories(machine);
    // The materials go under root/machine, the folder that RunningProgram's constructor writes
    // into MachineDataFolderSetting.
    fs::copy(SourceFolder("data/materials"), machine / "Materials", fs::copy_options::recursive);
    fs::create_directories(root / "projects");
    // The listing is not recursive, and only files with the .oxl extension are copied.
    for (const auto& entry : fs::directory_iterator(SourceFolder("data/examples")))
        if (entry.path().extension() == ".oxl")
            fs::copy(entry.path(), root / "projects" / entry.path().filename());
}

// Puts each saved variable back exactly as it was: set to its old text, or unset if it had no
// value.
ProgramHome::~ProgramHome()
{
    for (const auto& [name, value] : savedEnvironment_) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
}

// An empty path gives the root itself, and Path("settings.ini") gives <root>/settings.ini.
QString ProgramHome::Path(const QString& relative) const
{
    return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

// Lists every file under the root, hidden files and subfolders included, as "path size mtime-ms",
// one per line. Two snapshots can then be compared as plain strings.
std::string ProgramHome::FilesState() const
{
    // The settings files are written whenever Qt gets round to it: the program's counted
    // writes stand for its own, and Qt's file dialogs keep their last folder in theirs.
    const QStringList settingsFiles = {Path("settings.ini"), Path("home/.config/QtProject.conf")};
    QStringList files;
    QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Both settings files are left out because their write times depend on when Qt flushes
        // them. Settings changes are counted through WatchedSettings instead.
        if (!settingsFiles.contains(info.filePath()))
            files << info.filePath() + ' ' + QString::number(info.size()) + ' ' +
                         QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator gives no fixed order, so the lines are sorted to make equal folders give equal
    // strings.
    files.sort();
    return files.join('\n').toStdString();
}

// Counts only the writes that change a value: writing "1" over "1" leaves Changes as it is, so
// writing the same value again is not taken as a visible change.
void WatchedSettings::Write(const std::string& name, const std::string& value)
{
    if (Read(name) != value)
        ++Changes;
    QtSettingsStore::Write(name, value);
}

// ---------------------------------------------------------------------------------------
// The seams

namespace {

// Builds class name, then object name, then quoted title, and leaves out any part that is empty. A
// QDialog named x with title Y gives: QDialog x "Y".
QString Described(const QWidget* window)
{
    QString text = QString::fromLatin1(window->metaObject()->className());
    if (!window->objectName().isEmpty())
        text += ' ' + window->objectName();
    if (!window->windowTitle().isEmpty())
        text += " \"" + window->windowTitle() + '"';
    return text;
}

// The hooks of a dialog the program opens that have no default where it opened it.
QStringList MissingHooks(QWidget* window)
{
    QStringList missing;
    auto need = [&](const char* hook, bool set) {
        if (!set)
            missing << QString::fromLatin1(hook);
    };
    // Only the first type that matches is checked, and a window of none of these types gives an
    // empty list. Each hook is tested by its bool conversion, which is false when nothing has been
    // assigned.
    if (auto* box = dynamic_cast<TAboutBox*>(window)) {
        need("TAboutBox::ToggleExpertMode", static_cast<bool>(box->ToggleExpertMode));
        need("TAboutBox::ShowHelp", static_cast<bool>(box->ShowHelp));
        need("TAboutBox::ShowContact", static_cast<bool>(box->ShowContact));
        need("TAboutBox::AskReleaseNotes", static_cast<bool>(box->AskReleaseNotes));
        need("TAboutBox::ShowFolder", static_cast<bool>(box->ShowFolder));
    } else if (auto* settings = dynamic_cast<TOrvelSettings*>(window)) {
        need("TOrvelSettings::ApplyChoices", static_cast<bool>(settings->ApplyChoices));
        need("TOrvelSettings::ChooseColour", static_cast<bool>(settings->ChooseColour));
        need("TOrvelSettings::OpenMaterialsEditor", static_cast<bool>(settings->OpenMaterialsEditor));
        need("TOrvelSettings::OpenUserLists", static_cast<bool>(settings->OpenUserLists));
        need("TOrvelSettings::OpenRegionSettings", static_cast<bool>(settings->OpenRegionSettings));
        need("TOrvelSettings::ShowFlankingPicture", static_cast<bool>(settings->ShowFlankingPicture));
    } else if (auto* pdf = dynamic_cast<TPDFDialog*>(window)) {
        need("TPDFDialog::SaveAndPdf", static_cast<bool>(pdf->SaveAndPdf));
        need("TPDFDialog::AskFileName", static_cast<bool>(pdf->AskFileName));
    } else if (auto* compositePdf = dynamic_cast<TCtlPDFDialog*>(window)) {
        need("TCtlPDFDialog::AskFileName", static_cast<bool>(compositePdf->AskFileName));
    } else if (auto* catalogue = dynamic_cast<TFmSONexport*>(window)) {
        need("TFmSONexport::AskFileName", static_cast<bool>(catalogue->AskFileName));
    } else if (auto* source = dynamic_cast<TFormAudioSource*>(window)) {
        need("TFormAudioSource::AskWaveFile", static_cast<bool>(source->AskWaveFile));
    } else if (auto* userLists = dynamic_cast<TFMMaterialsUserLists*>(window)) {
        need("TFMMaterialsUserLists::ChooseFile", static_cast<bool>(userLists->ChooseFile));
    } else if (auto* material = dynamic_cast<TFmMaterial*>(window)) {
        need("TFmMaterial::ChooseColour", static_cast<bool>(material->ChooseColour));
        need("TFmMaterial::ChooseTexture", static_cast<bool>(material->ChooseTexture));
        need("TFmMaterial::ShowHelp", static_cast<bool>(material->ShowHelp));
    } else if (auto* editor = dynamic_cast<TMaterialsEditorForm*>(window)) {
        need("TMaterialsEditorForm::ChooseColour", static_cast<bool>(editor->ChooseColour));
        need("TMaterialsEditorForm::ChooseOpenFile", static_cast<bool>(editor->ChooseOpenFile));
        need("TMaterialsEditorForm::ChooseSaveFile", static_cast<bool>(editor->ChooseSaveFile));
        need("TMaterialsEditorForm::AskPrintOptions", static_cast<bool>(editor->AskPrintOptions));
        need("TMaterialsEditorForm::RunPreview", static_cast<bool>(editor->RunPreview));
        need("TMaterialsEditorForm::ShowHelp", static_cast<bool>(editor->ShowHelp));
    }
    return missing;
}

} // namespace

// Makes this object the program's message sink and keeps the previous one to restore. It also
// watches every event in the application, so each Show passes through eventFilter. Links with
// these four schemes go to OpenUrl, called by name, and each clipboard change is counted.
Seams::Seams()
{
    previous_ = SetMessages(this);
    qApp->installEventFilter(this);
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(scheme, this, "OpenUrl");
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ++ClipboardChanges; });
}

// Undoes the constructor's work: drops the URL handlers, removes the event filter and restores the
// previous message sink.
Seams::~Seams()
{
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
    qApp->removeEventFilter(this);
    SetMessages(previous_);
}

// The message is recorded instead of shown; the parent and the title are ignored.
void Seams::Information(QWidget*, const QString&, const QString& text)
{
    Events << "message: " + text;
}

void Seams::Error(QWidget*, const QString&, const QString& text)
{
    Events << "error: " + text;
}

bool Seams::Question(QWidget*, const QString&, const QString& text)
{
    Events << "question: " + text;
    // A per-question AnswerTo, when set, takes precedence over the fixed QuestionAnswer, so a test
    // can answer each question by its text.
    return AnswerTo ? AnswerTo(text) : QuestionAnswer;
}

// Records the question and gives the fixed SaveAnswer for every call.
SaveChoice Seams::SaveChanges(QWidget*, const QString&, const QString& text)
{
    Events << "save question: " + text;
    return SaveAnswer;
}

// A dialog the program runs through this seam is recorded and checked for missing hooks but never
// shown. It returns Rejected, as if Cancel had been pressed.
int Seams::Run(QDialog& dialog)
{
    Events << "dialog: " + Described(&dialog);
    for (const QString& hook : MissingHooks(&dialog))
        Faults << hook + " has no default";
    return QDialog::Rejected;
}

void Seams::OpenUrl(const QUrl& url)
{
    Events << "opened: " + url.toString();
}

bool Seams::eventFilter(QObject* watched, QEvent* event)
{
    // Only top-level windows other than tooltips count. Returning false lets every event go on to
    // its target unchanged.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->windowType() != Qt::ToolTip)
            Shown(widget);
    }
    return false;
}

// Records the window and flags missing hooks. A QMessageBox is also flagged, because the program's
// own messages arrive through Information, Error and Question. If Take claims the window, it is
// left open for the test; otherwise menus are closed and modal dialogs rejected.
void Seams::Shown(QWidget* window)
{
    Events << "shown: " + Described(window);
    for (const QString& hook : MissingHooks(window))
        Faults << hook + " has no default";
    if (auto* box = qobject_cast<QMessageBox*>(window))
        Faults << "a message box beside the program's message boxes: " + box->text();
    if (Take && Take(window))
        return;
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        // The close is posted with a zero delay so the Show event finishes first. Using the menu
        // as the context object drops the call if the menu is deleted in the meantime.
        QTimer::singleShot(0, menu, &QMenu::close);
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        // A modal dialog is left as by its Cancel button; a window beside the program's
        // stays until the walk closes it.
        if (dialog->windowModality() != Qt::NonModal || dialog->isModal())
            QTimer::singleShot(0, dialog, &QDialog::reject);
    }
}

// ---------------------------------------------------------------------------------------
// What a user sees

namespace {

std::size_t Hash(const QString& text)
{
    // Turns qHash's result into size_t so the state sums below work in one width.
    return qHash(text);
}

// Builds "rows x columns @ current row,current column # cell hash". For example, a 3x2 model with
// cell (0,1) current gives 3x2@0,1#h. Each cell is folded in as h*31+hash, so moving text between
// cells also changes h; overflow simply wraps in size_t.
QString ItemViewState(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    // A view with no model gives an empty string.
    if (!model)
        return {};
    QString state = QString::number(model->rowCount()) + 'x' + QString::number(model->columnCount()) + '@' +
                    QString::number(view->currentIndex().row()) + ',' +
                    QString::number(view->currentIndex().column());
    std::size_t cells = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            cells = cells * 31 + Hash(model->index(row, column).data().toString());
    return state + '#' + QString::number(cells);
}

// Appends each series' name and "v" or "-" for visible. An XY series also adds its point count and
// the sum of x*7+y. Points (1,2) and (3,4) give 9+25=34, so the part is "2:34", and swapping x and
// y would change it.
QString ChartState(const QChartView* view)
{
    QString state = view->chart()->title();
    for (const QAbstractSeries* series : view->chart()->series()) {
        state += '|' + series->name() + (series->isVisible() ? "v" : "-");
        if (const auto* xy = qobject_cast<const QXYSeries*>(series)) {
            double sum = 0;
            for (const QPointF& point : xy->points())
                sum += point.x() * 7 + point.y();
            state += QString::number(xy->count()) + ':' + QString::number(sum, 'g', 12);
        }
    }
    return state;
}

// What a user sees of one widget: whether it shows, takes input, and what it says.
QString WidgetState(const QWidget* w)
{
    // Starts with class/objectName and then v or - for visible and e or - for enabled. A visible,
    // enabled QLineEdit named edit begins "QLineEdit/editve". The text that follows depends on the
    // first widget type that matches.
    QString state = QString::fromLatin1(w->metaObject()->className()) + '/' + w->objectName() +
                    (w->isVisible() ? 'v' : '-') + (w->isEnabled() ? 'e' : '-');
    if (w->isWindow())
        state += w->windowTitle();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        state += button->text() + (button->isChecked() ? 'c' : '-');
    else if (const auto* label = qobject_cast<const QLabel*>(w))
        state += label->text() + QString::number(label->pixmap().cacheKey());
    else if (const auto* line = qobject_cast<const QLineEdit*>(w))
        state += line->text();
    else if (const auto* combo = qobject_cast<const QComboBox*>(w))
        state += combo->currentText() + QString::number(combo->count());
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        state += spin->text();
    else if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
        state += QString::number(tabs->currentIndex()) + '/' + QString::number(tabs->count());
    else if (const auto* bar = qobject_cast<const QTabBar*>(w))
        state += QString::number(bar->currentIndex()) + '/' + QString::number(bar->count());
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        state += plain->toPlainText();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        state += rich->toPlainText();
    else if (const auto* chart = qobject_cast<const QChartView*>(w))
        state += ChartState(chart);
    else if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && w->window()->windowType() != Qt::Popup)
        state += ItemViewState(view);
    // Every widget's actions add their text and their enabled, checked and visible flags, so menu
    // and tool bar state is caught too.
    for (const QAction* action : w->actions())
        state += '[' + action->text() + (action->isEnabled() ? 'e' : '-') + (action->isChecked() ? 'c' : '-') +
                 (action->isVisible() ? 'v' : '-') + ']';
    return state;
}

std::size_t WidgetsState()
{
    // The widgets come in no fixed order: their states are summed.
    std::size_t sum = 0;
    // Covers every widget in the application, hidden ones included. Each state is hashed and
    // added, so the total does not depend on the order and wraps on overflow.
    for (const QWidget* widget : QApplication::allWidgets())
        sum += Hash(WidgetState(widget));
    return sum;
}

// The set of top-level widgets that are visible now. Comparing two of these sets as pointers shows
// windows that opened or closed.
std::set<QWidget*> VisibleWindows()
{
    std::set<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows.insert(widget);
    return windows;
}

} // namespace

// A snapshot taken before and after each command. Events is the length of seams_.Events at that
// moment, so the entries past it are exactly the new ones.
struct RunningProgram::Observation {
    qsizetype Events = 0;
    int Clipboard = 0;
    int Settings = 0;
    int Calculations = 0;
    std::string Project;
    std::string Files;
    std::size_t Widgets = 0;
    std::set<QWidget*> Windows;
};

// Each field is read from its own source. FilesState and WidgetsState walk the whole temporary
// folder and every widget, so every call costs that much.
RunningProgram::Observation RunningProgram::Observe() const
{
    Observation seen;
    seen.Events = seams_.Events.size();
    seen.Clipboard = seams_.ClipboardChanges;
    seen.Settings = settings_->Changes;
    seen.Calculations = window_->CalculationCount();
    seen.Project = ProjectFingerprint(window_->Project());
    seen.Files = home_.FilesState();
    seen.Widgets = WidgetsState();
    seen.Windows = VisibleWindows();
    return seen;
}

// What changed between two observations, as the user would tell it.
QStringList RunningProgram::Differences(const Observation& before, const Observation& after) const
{
    QStringList seen;
    // Each new event is listed with its own text, and after them comes one line for each kind of
    // state that differs. For example, a command that opened a dialog and changed the settings
    // gives "dialog: …" and "the settings changed".
    for (qsizetype event = before.Events; event < after.Events; ++event)
        seen << seams_.Events[event];
    const std::pair<bool, const char*> changes[] = {
        {after.Clipboard != before.Clipboard, "the clipboard"},
        {after.Settings != before.Settings, "the settings"},
        {after.Calculations != before.Calculations, "a calculation"},
        {after.Project != before.Project, "the project"},
        {after.Files != before.Files, "the files"},
        {after.Widgets != before.Widgets, "the window's contents"},
        {after.Windows != before.Windows, "the windows shown"},
    };
    for (const auto& [changed, what] : changes)
        if (changed)
            seen << QString::fromLatin1(what) + " changed";
    return seen;
}

// processEvents alone does not carry out deleteLater, so deferred deletes are sent on purpose.
// Three passes allow for events posted while handling others, such as the zero-delay rejects that
// Shown posts.
void RunningProgram::Settle() const
{
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Closes every window that was not visible in the earlier snapshot, but never the main window.
// Each command then starts with the same windows.
void RunningProgram::CloseWindowsOpenedSince(const std::set<QWidget*>& before) const
{
    for (QWidget* window : VisibleWindows())
        if (!before.count(window) && window != window_.get())
            window->close();
    Settle();
}

// ---------------------------------------------------------------------------------------
// The program

RunningProgram::RunningProgram() : RunningProgram([](ProgramHome&, SettingsStore&) {}) {}

// Creates the settings file, the machine data folder setting and one recent project before
// beforeStart runs. A test can therefore change the home folder or the settings before the main
// window reads them. Only then are the notifier, the main window and the program's other windows
// created.
RunningProgram::RunningProgram(const std::function<void(ProgramHome& home, SettingsStore& settings)>& beforeStart)
{
    settings_ = std::make_unique<WatchedSettings>(home_.Path("settings.ini"));
    settings_->Write(MachineDataFolderSetting, home_.Path("machine").toStdString());
    // One recent project, so that the File menu offers it.
    settings_->Write("File1", home_.Path("projects/steel_stud_wall.oxl").toStdString());
    beforeStart(home_, *settings_);
    SetNotifier(&notifier_);
    // Without this, a Closing command that hides the last visible window would make the
    // application quit.
    QApplication::setQuitOnLastWindowClosed(false);
    window_ = std::make_unique<TForm1>(state_, *settings_, DefaultStartupServices(), "en_AU.UTF-8");
    programWindows_ = CreateProgramWindows(*window_);
    window_->show();
    Settle();
}

// Stops any playing audio, hides every visible window, then destroys the windows made from
// *window_ before window_ itself. Finally it clears the notifier.
RunningProgram::~RunningProgram()
{
    if (window_->audio)
        window_->audio->stop();
    for (QWidget* window : VisibleWindows())
        window->hide();
    programWindows_.clear();
    window_.reset();
    SetNotifier(nullptr);
}

// ---------------------------------------------------------------------------------------
// The commands of a window

namespace {

// Exactly one of Action and Button is set. Both are QPointers, so if an earlier press deletes one,
// it reads as null and Gone reports the command.
struct Command {
    QString Name;
    QPointer<QAction> Action;
    QPointer<QToolButton> Button;
    std::vector<QPointer<QMenu>> Menus; // the menus an action sits in, outermost first
    QPointer<QToolBar> Bar;             // the tool bar an action sits in
};

// The window a widget belongs to; a menu belongs to the window that holds it.
QWidget* OwnerWindow(QWidget* widget)
{
    // Menus are windows of their own, so the loop climbs past any chain of menus to the widget
    // that holds them.
    while (widget && qobject_cast<QMenu*>(widget))
        widget = widget->parentWidget();
    return widget ? widget->window() : nullptr;
}

// Removes & mnemonics. An action named actSave with text "&Save" gives actSave "Save", and one
// with no object name gives "Save" with its quotes. Key then takes the part before the first
// space.
QString CommandName(const QObject* command, const QString& text)
{
    QString caption = text;
    caption.remove('&');
    if (command->objectName().isEmpty())
        return '"' + caption + '"';
    return command->objectName() + (caption.isEmpty() ? QString() : " \"" + caption + '"');
}

// Tool buttons Qt makes for itself: tab scrollers, tool-bar extensions, clear buttons.
bool QtsOwn(const QToolButton* button)
{
    // Counts as Qt's own a button whose class starts with Q but is not QToolButton, one named
    // qt_..., or one that is a child of a tab bar.
    const QString type = QString::fromLatin1(button->metaObject()->className());
    return (type.startsWith('Q') && type != "QToolButton") || button->objectName().startsWith("qt_") ||
           qobject_cast<QTabBar*>(button->parentWidget());
}

// Gathers the commands in this order: the menu bar, then other menus owned by the window, then
// tool bars, then loose tool buttons. The seen set lists each action only once, wherever it
// appears.
std::vector<Command> Commands(QWidget& window)
{
    std::vector<Command> commands;
    std::set<QAction*> seen;
    std::set<QMenu*> menusSeen;
    std::function<void(QMenu*, std::vector<QPointer<QMenu>>)> addMenu = [&](QMenu* menu,
                                                                            std::vector<QPointer<QMenu>> chain) {
        // A menu already walked is skipped. This stops duplicates and endless loops when one
        // submenu is reachable from two places.
        if (!menusSeen.insert(menu).second)
            return;
        // chain is passed by value, so each submenu gets its own copy of its path and sibling
        // menus never see each other.
        chain.emplace_back(menu);
        for (QAction* action : menu->actions()) {
            // Widget actions embed a widget instead of running a command, so they are left out.
            if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
                continue;
            if (QMenu* sub = action->menu()) {
                addMenu(sub, chain);
                continue;
            }
            if (seen.insert(action).second)
                commands.push_back({CommandName(action, action->text()), action, nullptr, chain, nullptr});
        }
    };
    // Only the window's own menu bar, a direct child, is read; menu bars of nested windows are
    // ignored.
    if (auto* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (QAction* action : bar->actions()) {
            if (QMenu* menu = action->menu())
                addMenu(menu, {});
            else if (!action->isSeparator() && seen.insert(action).second)
                commands.push_back({CommandName(action, action->text()), action, nullptr, {}, nullptr});
        }
    // findChildren searches the whole tree, so menus that belong to child windows are filtered out
    // through OwnerWindow.
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (OwnerWindow(menu) == &window)
            addMenu(menu, {});
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        // Tool bars that are outside this window are skipped.
        if (bar->window() != &window)
            continue;
        for (QAction* action : bar->actions())
            if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action) && seen.insert(action).second)
                commands.push_back({CommandName(action, action->text()), action, nullptr, {}, bar});
    }
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (OwnerWindow(button) != &window || QtsOwn(button))
            continue;
        // A button that only shows an action already listed would otherwise appear twice.
        if (button->defaultAction() && seen.count(button->defaultAction()))
            continue;
        commands.push_back({CommandName(button, button->text()), nullptr, button, {}, nullptr});
    }
    return commands;
}

// Hidden on purpose: the widget or a parent up to the window is hidden, other than a page
// of a page control that is not the page shown.
bool HiddenOnPurpose(const QWidget* widget, const QWidget& window)
{
    // isHidden means hidden by an explicit call. A hidden page of a stacked widget does not count,
    // because choosing its tab brings it back.
    for (const QWidget* w = widget; w && w != &window; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return true;
    return false;
}

// Brings forward the pages that hold a widget, outermost first, as the user picks the
// tabs before using a button on them.
void ShowPagesOf(QWidget* widget)
{
    // Pages are collected innermost first and then brought forward outermost first, so an inner
    // tab is chosen only once its outer page is showing. Going through the QTabWidget keeps its
    // tab bar in step.
    std::vector<QWidget*> pages;
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            pages.push_back(w);
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        auto* stack = static_cast<QStackedWidget*>((*page)->parentWidget());
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(*page);
        else
            stack->setCurrentWidget(*page);
    }
}

// Whether the user can reach a command now. Its menus are opened first, as the user opens
// them: some menus set their items when they open; a button's pages are brought forward.
bool Offered(const Command& command, const QWidget& window)
{
    // aboutToShow is emitted without opening the menu, so any slots that set item state when the
    // menu opens still run.
    for (const QPointer<QMenu>& menu : command.Menus)
        if (menu)
            emit menu->aboutToShow();
    if (command.Button) {
        ShowPagesOf(command.Button);
        // The pages are brought forward before the checks, so a button on a tab that is not
        // showing is judged as the user would see it after picking that tab.
        return command.Button->isEnabled() && !HiddenOnPurpose(command.Button, window);
    }
    // Callers check Gone first, so when Button is null here, Action is set.
    if (!command.Action->isEnabled() || !command.Action->isVisible())
        return false;
    // A menu that has been deleted, disabled or hidden makes every item inside it unreachable.
    for (const QPointer<QMenu>& menu : command.Menus)
        if (!menu || !menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible())
            return false;
    // An action outside any tool bar passes this check; a tool bar action needs its bar shown.
    return !command.Bar || !command.Bar->isHidden();
}

void Press(const Command& command)
{
    if (command.Action)
        command.Action->trigger();
    else
        // A click as the user makes it: some buttons act on the mouse, not on clicked().
        QTest::mouseClick(command.Button, Qt::LeftButton);
}

// The reason stated for a command, if any.
const Reason* ReasonFor(const std::vector<Reason>& withheld, const QString& name)
{
    for (const Reason& entry : withheld) {
        const QString pattern = QString::fromLatin1(entry.Command);
        const bool matches = pattern.endsWith('*') ? name.startsWith(pattern.chopped(1))
                                                   : name == pattern || name.startsWith(pattern + ' ');
        if (matches)
            return &entry;
    }
    return nullptr;
}

QString Key(const Command& command)
{
    // The name up to its first space: actSave "Save" gives actSave, while the unnamed "Save As"
    // gives "Save with its opening quote.
    return command.Name.section(' ', 0, 0);
}

bool Gone(const Command& command)
{
    return !command.Action && !command.Button;
}

// An item of a set of choices that is the one chosen: choosing it again changes nothing.
bool ChosenAlready(const Command& command)
{
    // Only a checked action in an exclusive group is skipped; a checkbox-style action that is
    // checked is still pressed.
    return command.Action && command.Action->isChecked() && command.Action->actionGroup() &&
           command.Action->actionGroup()->isExclusive();
}

} // namespace

// Walks the window's commands in passes. The first pass presses every command that is offered; the
// second retries the rest, which earlier presses may have unlocked. Commands that close the window
// run last, and the plan's stated reasons are then checked against what actually happened.
void RunningProgram::Walk(QWidget& window, const WalkPlan& plan)
{
    const std::string title = window.objectName().toStdString();
    std::vector<Command> commands = Commands(window);
    if (!plan.Only.empty()) {
        std::erase_if(commands, [&](const Command& c) { return !plan.Only.count(Key(c)); });
        // The counts must match exactly, so a key shared by two commands also fails this check.
        EXPECT_EQ(commands.size(), plan.Only.size()) << title << ": a command to walk is missing";
    }
    // The user's steps before a command, then whether it is offered.
    auto ready = [&](const Command& command) {
        // The Before step runs every time ready is asked, so a command checked in both passes has
        // its step run twice.
        if (const auto step = plan.Before.find(Key(command)); step != plan.Before.end()) {
            step->second();
            Settle();
        }
        return !Gone(command) && Offered(command, window) && !ChosenAlready(command);
    };
    std::set<const Reason*> inertUsed;
    auto press = [&](const Command& command) {
        const Observation before = Observe();
        Press(command);
        Settle();
        // Audio started by a command is stopped before the second snapshot, so it does not keep
        // playing into later commands.
        if (window_->audio)
            window_->audio->stop();
        const QStringList seen = Differences(before, Observe());
        // A command listed as inert must show no change at all. Any other command must show at
        // least one.
        if (const Reason* inert = ReasonFor(plan.Inert, command.Name)) {
            inertUsed.insert(inert);
            if (!seen.isEmpty())
                ADD_FAILURE() << title << ": " << command.Name.toStdString() << " is said to do nothing yet ("
                              << inert->Why << ") but it did: " << seen.join(" | ").toStdString();
        } else if (seen.isEmpty()) {
            ADD_FAILURE() << title << ": " << command.Name.toStdString()
                          << " did nothing the user can see (no dialog, window, message or change)";
        }
        // Windows the press opened are closed, so the next command starts from the same windows.
        CloseWindowsOpenedSince(before.Windows);
    };
    // These are pointers into commands, which is not changed after this point, so they stay valid.
    std::vector<const Command*> later;
    for (const Command& command : commands) {
        // Closing commands are held back until the end, because they hide the window the others
        // need.
        if (plan.Closing.count(Key(command)) || Gone(command))
            continue;
        if (ready(command))
            press(command);
        else
            later.push_back(&command);
    }
    // Some are offered once others ran: a leak set, a search made, another choice taken.
    std::set<const Reason*> reasonsUsed;
    // There is only one retry: a command still not offered is failed unless a Withheld reason
    // matches it.
    for (const Command* command : later) {
        if (Gone(*command))
            continue;
        if (ready(*command))
            press(*command);
        else if (const Reason* reason = ReasonFor(plan.Withheld, command->Name))
            reasonsUsed.insert(reason);
        else
            ADD_FAILURE() << title << ": " << command->Name.toStdString()
                          << " is disabled or hidden, and no reason is stated for it";
    }
    for (const Command& command : commands) {
        if (!plan.Closing.count(Key(command)))
            continue;
        // The window is reopened only if it is hidden and the plan gives a way to reopen it. The
        // check for Gone comes after reopening.
        if (!window.isVisible() && plan.Reopen)
            plan.Reopen();
        Settle();
        if (Gone(command))
            continue;
        Press(command);
        Settle();
        EXPECT_FALSE(window.isVisible()) << title << ": " << command.Name.toStdString() << " left the window open";
    }
    // A Withheld entry counts as used only if some command was still not offered in the second
    // pass and matched it. Any entry left unused is reported as stale.
    for (const Reason& entry : plan.Withheld)
        if (!reasonsUsed.count(&entry))
            ADD_FAILURE() << title << ": " << entry.Command << " is said to be withheld (" << entry.Why
                          << ") but was offered or is gone";
    // Every Inert entry must match a command that was pressed.
    for (const Reason& entry : plan.Inert)
        if (!inertUsed.count(&entry))
            ADD_FAILURE() << title << ": " << entry.Command << " is said to do nothing yet (" << entry.Why
                          << ") but was not walked";
}

// Presses the first command whose Key equals the given text and lets its events settle. If no
// command matches, the test fails.
void RunningProgram::Trigger(QWidget& window, const QString& command)
{
    for (const Command& c : Commands(window))
        if (Key(c) == command) {
            Press(c);
            Settle();
            return;
        }
    ADD_FAILURE() << window.objectName().toStdString() << " has no command " << command.toStdString();
}
