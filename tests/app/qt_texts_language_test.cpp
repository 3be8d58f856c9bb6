// The words Qt draws itself follow the interface language: a question box of the program,
// shown by the platform's message boxes the program uses, has its buttons in the language
// chosen, and in English again after a switch back.

#include "language_window_fixture.h"

#include "app/qt_texts_language.h"
#include "widgets/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The buttons of the box that `ask` shows, as they read without their shortcut marks, in
// alphabetical order and joined by commas; the box is then left as by Escape.
std::string ButtonsOfTheBox(const std::function<void()>& ask)
{
    QStringList buttons;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        look.stop();
        for (const QAbstractButton* button : box->buttons())
            buttons << button->text().remove('&');
        box->reject();
    });
    look.start();
    ask();
    buttons.sort();
    return buttons.join(", ").toStdString();
}

class QtTextsLanguageTest : public LanguageWindowTest {
  protected:
    void TearDown() override
    {
        SetQtTextsLanguage(0);
        LanguageWindowTest::TearDown();
    }

    // The buttons of the yes-or-no question and of "save the changes?" under the language.
    std::string QuestionButtons()
    {
        return ButtonsOfTheBox([this] { boxes_.Question(window.get(), "Orvel", "Go on?"); });
    }
    std::string SaveButtons()
    {
        return ButtonsOfTheBox([this] { boxes_.SaveChanges(window.get(), "Orvel", "Save the changes?"); });
    }

    // Fails the test, saying how to mend it, where Qt's catalogue of `language` is missing.
    static void ExpectCatalogue(std::uint8_t language)
    {
        const QString catalogue = QtTextsCatalogue(language);
        ASSERT_TRUE(QFileInfo(catalogue).isReadable())
            << "Qt's own words in language " << int(language) << " are missing (" << catalogue.toStdString()
            << "): the package qt6-translations-l10n carries them; scripts/install-dependencies.sh "
               "installs it.";
    }

  private:
    QtMessageBoxes boxes_;
};

TEST_F(QtTextsLanguageTest, AQuestionUnderTheGermanInterfaceHasGermanButtons)
{
    ASSERT_NO_FATAL_FAILURE(ExpectCatalogue(2));
    Switch(2);
    EXPECT_EQ(QuestionButtons(), "Ja, Nein");
    EXPECT_EQ(SaveButtons(), "Abbrechen, Speichern, Verwerfen");

    Switch(0);
    EXPECT_EQ(QuestionButtons(), "No, Yes");
    EXPECT_EQ(SaveButtons(), "Cancel, Discard, Save");
}

TEST_F(QtTextsLanguageTest, EachLanguageWithQtsWordsAsksInThem)
{
    struct Case {
        std::uint8_t language;
        const char* buttons; // of the yes-or-no question
    };
    const Case cases[] = {
        {1, "Non, Oui"},     {3, "No, Sí"},    {5, "Nie, Tak"},
        {6, "否(N), 是(Y)"}, {7, "Igen, Nem"}, {0, "No, Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        if (c.language != 0) {
            ASSERT_NO_FATAL_FAILURE(ExpectCatalogue(c.language));
        }
        Switch(c.language);
        EXPECT_EQ(QuestionButtons(), c.buttons);
    }
}

} // namespace
