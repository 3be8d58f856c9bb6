/*
 * Builds the program's auralisation from Qt's player and recorder and the resource recordings, and
 * wires its message and level callbacks to widgets. Both callbacks hold QPointers, so a widget
 * destroyed before the auralisation is never touched through a dangling pointer.
 */
#include "tools/auralisation_windows/auralisation_devices.h"

#include "tools/auralisation_windows/qt_audio_player.h"
#include "tools/auralisation_windows/qt_audio_recorder.h"

#include "widgets/message_box.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>

// Outside any namespace, as the resource's initialiser must be named.
static void InitialiseRecordings()
{
    Q_INIT_RESOURCE(recordings);
}

std::string BuiltInRecording(const std::string& name)
{
    // As a function-local static, the resources are registered once, on the first call, and C++
    // makes that initialisation thread-safe.
    static const bool initialised = (InitialiseRecordings(), true);
    (void)initialised;
    QFile file(":/recordings/" + QString::fromStdString(name) + ".wav");
    // A missing recording gives an empty string, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::unique_ptr<TAuralisation> MakeAuralisation(QWidget* parent, QProgressBar* levelMeter)
{
    auto audio = std::make_unique<TAuralisation>(TAuralisationDevices{
        std::make_unique<TQtAudioPlayer>(), std::make_unique<TQtAudioRecorder>(), BuiltInRecording});
    QPointer<QWidget> owner(parent);
    audio->ShowMessage = [owner](const std::string& text) {
        Messages().Information(owner, "Orvel", QString::fromStdString(text));
    };
    if (levelMeter) {
        QPointer<QProgressBar> meter(levelMeter);
        // The level may come from a device's thread: the bar is set on its own.
        audio->levelMeter = [meter](int level) {
            if (meter)
                QMetaObject::invokeMethod(
                    meter,
                    [meter, level] {
                        // Checked again on the GUI thread, because the bar may be destroyed
                        // between posting the call and running it.
                        if (meter)
                            meter->setValue(level);
                    },
                    Qt::QueuedConnection);
        };
    }
    return audio;
}
