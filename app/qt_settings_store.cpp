/*
 * Wraps a QSettings object, either the user's settings of the organisation and application or a
 * separate INI file, behind the SettingsStore interface. Every read and write goes under the
 * program's group. The key is first matched against the keys already stored there, without regard
 * to case. QtDataFolders gathers the user's generic data location, the program's folder and the
 * machine folder found through those settings.
 */
#include "app/qt_settings_store.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QString::fromUtf8(SettingsOrganisation),
                                            QString::fromUtf8(SettingsApplication)))
{
}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

QtSettingsStore::~QtSettingsStore() = default;

// Lists the group's direct keys on every call. A stored "Language" asked for as "language" returns
// "Language"; with no match the caller's spelling is returned, so a new value is written under it.
QString QtSettingsStore::StoredKey(const std::string& name) const
{
    const QString wanted = QString::fromStdString(name);
    settings_->beginGroup(QString::fromUtf8(SettingsGroup));
    const QStringList keys = settings_->childKeys();
    settings_->endGroup();
    for (const QString& key : keys)
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return key;
    return wanted;
}

std::optional<std::string> QtSettingsStore::Read(const std::string& name) const
{
    const QString key = QString::fromUtf8(SettingsGroup) + '/' + StoredKey(name);
    // A key never written gives none rather than an empty string, so an unset value can be told
    // from an empty one.
    if (!settings_->contains(key))
        return std::nullopt;
    return settings_->value(key).toString().toStdString();
}

void QtSettingsStore::Write(const std::string& name, const std::string& value)
{
    settings_->setValue(QString::fromUtf8(SettingsGroup) + '/' + StoredKey(name),
                        QString::fromStdString(value));
}

void QtSettingsStore::Sync()
{
    settings_->sync();
}

DataFolders QtDataFolders(const SettingsStore& settings)
{
    DataFolders folders;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    folders.UserData = user.toStdString();
    folders.Program = QCoreApplication::applicationDirPath().toStdString();
    folders.MachineData = MachineDataFolder(settings, folders.Program);
    return folders;
}
