/*
 * Checks that the settings store matches key names without regard to case. A write under another
 * spelling replaces the value of the key first written, the ini file keeps only that first
 * spelling, and a second store on the same file reads the last value back.
 */
#include "app/qt_settings_store.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(QtSettingsStore, NamesAreMatchedWithoutCaseAndKeepTheirFirstSpelling)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("settings.ini");
    {
        QtSettingsStore store(file);
        EXPECT_FALSE(store.Read("UseUnicode").has_value());
        store.Write("UseUniCode", "1");
        EXPECT_EQ(store.Read("useunicode").value_or(""), "1");
        store.Write("USEUNICODE", "0");
        store.Sync();
    }
    QSettings raw(file, QSettings::IniFormat);
    raw.beginGroup("8.0.0.0");
    EXPECT_EQ(raw.childKeys(), QStringList{"UseUniCode"});
    EXPECT_EQ(raw.value("UseUniCode").toString(), "0");

    QtSettingsStore again(file);
    EXPECT_EQ(again.Read("UseUnicode").value_or(""), "0");
}

} // namespace
