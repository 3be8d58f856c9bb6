// The listen buttons and the audio source dialog on the main window, with stand-in sound
// devices: the click sequences, the pictures they show, the dialog's choices and what the
// next playback then plays.

#include "results_window_fixture.h"

#include "tests/tools_auralisation/fake_audio_devices.h"
#include "tests/tools_auralisation/test_waves.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/listen_button.h"
#include "tools/auralisation_windows/receiver_properties_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"

#include "app/language_switch.h"
#include "app/picture_window.h"


#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <vector>

namespace {

class ListenButtons : public ResultsWindowTest {
  protected:
    void SetUp() override
    {
        ResultsWindowTest::SetUp();
        // The fake player is kept here so a test can make it fail to start. The auralisation
        // itself moves into the window, and the tests reach it from there through Audio().
        player = fake.Player;
        window->audio = std::move(fake.Audio);
        // The hook stands in for running the audio source dialog, so no dialog ever opens on
        // screen. It first counts the call and records which choice group is visible and which
        // source and gain items are selected as the dialog opens. Only then does it let `choose`
        // act, and it returns whatever result the dialog holds afterwards. With no `choose`, the
        // dialog comes back as it opened.
        window->RunAudioSourceDialog = [this](TFormAudioSource& dialog) {
            ++dialogs;
            // isVisibleTo the dialog is used rather than isVisible, because the dialog is never
            // shown. It reports whether the group would appear once the dialog is shown.
            sourceGroupShown = dialog.RGAudioSource->isVisibleTo(&dialog);
            impactGroupShown = dialog.RGImpactSource->isVisibleTo(&dialog);
            shownSourceItem = dialog.RGAudioSource->ItemIndex();
            shownGainItem = dialog.RGAudioGain->ItemIndex();
            if (choose)
                choose(dialog);
            return dialog.result();
        };
    }
    void TearDown() override
    {
        // Stops any playback a test left running before the base fixture tears the window down.
        if (window->audio)
            window->audio->stop();
        ResultsWindowTest::TearDown();
    }
    void Click(TListenButton* button, Qt::MouseButton mouse = Qt::LeftButton)
    {
        QTest::mouseClick(button, mouse);
    }
    // Pairs the picture index of the source button with that of the receiving button, in that
    // order, so a whole state is checked in one comparison.
    std::pair<int, int> Images() const
    {
        return {window->BbListenToSource->ImageIndex(), window->BbListenToReceive->ImageIndex()};
    }
    // Sets the partition type first and the construction page second, then recalculates, so the
    // result and the pictures follow the new choice.
    void Show(int type, int page)
    {
        window->TsPartitionType->setCurrentIndex(type);
        window->PcConstruction->setCurrentIndex(page);
        window->Calculate();
    }
    TAuralisation& Audio() { return *window->audio; }
    // Chooses "Other wave file" and the file at `path` in the dialog.
    static void ChooseFile(TFormAudioSource& dialog, const std::string& path)
    {
        // The file question is answered with `path` instead of a file dialog. The fourth button in
        // the source group is then clicked, and it is the same item index 3 that a later opening
        // of the dialog reports.
        dialog.AskWaveFile = [path](QWidget*) { return QString::fromStdString(path); };
        QTest::mouseClick(dialog.RGAudioSource->findChildren<QAbstractButton*>()[3], Qt::LeftButton);
    }
    // Lets the event loop run until the dialog has read its file (five seconds at most).
    static void WaitForTheFile(const TFormAudioSource& dialog)
    {
        // Polls in 10 ms steps, for at most 500 steps. The assertion fails the test if the dialog
        // is still reading after that.
        for (int waited = 0; dialog.Reading() && waited < 5000; waited += 10)
            QTest::qWait(10);
        ASSERT_FALSE(dialog.Reading());
    }

    FakeAuralisation fake;
    FakePlayer* player = nullptr;
    // Counts every call of the dialog hook. The tests compare it before and after a click.
    int dialogs = 0;
    bool sourceGroupShown = false;
    bool impactGroupShown = false;
    // Stays -1 until the dialog has opened once. The same holds for the gain item below.
    int shownSourceItem = -1;
    int shownGainItem = -1;
    // When empty, the dialog is returned untouched, with the choices it opened with.
    std::function<void(TFormAudioSource&)> choose;
};

using Pictures = std::pair<int, int>;

TEST_F(ListenButtons, LeftClicksToggleAndSwitchTheSides)
{
    ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
    // Once a result is calculated and before any click, both buttons show their idle pictures.
    EXPECT_EQ(Images(), Pictures(ListenImage::SourceIdle, ListenImage::ReceivingIdle));

    Click(window->BbListenToSource);
    EXPECT_TRUE(Audio().Playing());
    EXPECT_EQ(Images(), Pictures(ListenImage::SourcePlaying, ListenImage::ReceivingIdle));
    Click(window->BbListenToSource);
    EXPECT_FALSE(Audio().Playing());
    EXPECT_EQ(Images(), Pictures(ListenImage::SourceIdle, ListenImage::ReceivingIdle));

    // The source is started and then the receiving side is clicked while it plays. The receiving
    // side takes over and the source picture goes back to idle, so only one side plays at a time.
    Click(window->BbListenToSource);
    Click(window->BbListenToReceive);
    EXPECT_TRUE(Audio().ReceivingSidePlaying());
    EXPECT_EQ(Images(), Pictures(ListenImage::SourceIdle, ListenImage::ReceivingPlaying));
    Click(window->BbListenToReceive);
    EXPECT_FALSE(Audio().Playing());
    EXPECT_EQ(Images(), Pictures(ListenImage::SourceIdle, ListenImage::ReceivingIdle));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(ListenButtons, ARightClickStopsAndOpensTheDialog)
{
    // Each round first starts the receiving side. This proves that a right click on either button,
    // including the one that is not playing, stops playback before the dialog opens.
    for (TListenButton* button : {window->BbListenToSource, window->BbListenToReceive}) {
        Click(window->BbListenToReceive);
        ASSERT_TRUE(Audio().Playing());
        const int before = dialogs;
        Click(button, Qt::RightButton);
        EXPECT_FALSE(Audio().Playing());
        EXPECT_EQ(Images(), Pictures(ListenImage::SourceIdle, ListenImage::ReceivingIdle));
        EXPECT_EQ(dialogs, before + 1);
        EXPECT_TRUE(sourceGroupShown);
        // For a wall result, the dialog shows the sound source group and hides the impact source
        // group.
        EXPECT_FALSE(impactGroupShown);
    }
    // Other buttons do nothing.
    Click(window->BbListenToSource, Qt::MiddleButton);
    EXPECT_FALSE(Audio().Playing());
    // Two dialogs, one for each right click in the loop; the middle click added none.
    EXPECT_EQ(dialogs, 2);
}

TEST_F(ListenButtons, AFloorListensToTheTappingMachineOrTheRainItChooses)
{
    // The panel page of a floor gives a single impact calculation, and the frame page gives a
    // double one. Both must lead to the impact pictures and sources.
    const struct {
        int Page;
        CalcType Kind;
    } cases[] = {{ConstructionPage::Panel1, CalcType::ImpactCalc},
                 {ConstructionPage::Frame1, CalcType::DoubleImpactCalc}};
    window->Construction.Panels[0].Layers[0] = state.Lists.Materials[2]; // a concrete slab
    window->Construction.Panels[0].Layers[0].NumberOfLinings = 1;
    // Brings the window's layer fields in line with the changed construction before the floor is
    // calculated.
    window->RefreshLayerFields();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        Show(PartitionType::Floor, c.Page);
        ASSERT_EQ(window->CurrentResult.Kind, c.Kind);
        EXPECT_EQ(window->BbListenToSource->ImageIndex(), ListenImage::ImpactIdle);
        Click(window->BbListenToSource);
        EXPECT_EQ(window->BbListenToSource->ImageIndex(), ListenImage::ImpactPlaying);
        // With no dialog choice yet, the impact source asked of the fake devices is the tapping
        // recording.
        EXPECT_EQ(fake.RecordingsAsked->back(), "tapping_noise");

        // Item 1 of the impact group is chosen and accepted. The next playback, on either side,
        // then asks for the rain recording.
        choose = [](TFormAudioSource& dialog) {
            dialog.RGImpactSource->SetItemIndex(1); // "Rain Noise"
            dialog.accept();
        };
        Click(window->BbListenToSource, Qt::RightButton);
        // On a floor, the dialog swaps the groups: the impact sources show and the sound sources
        // hide.
        EXPECT_TRUE(impactGroupShown);
        EXPECT_FALSE(sourceGroupShown);
        Click(window->BbListenToReceive);
        EXPECT_TRUE(Audio().ReceivingSidePlaying());
        EXPECT_EQ(fake.RecordingsAsked->back(), "rain_noise");
        // Stops the receiving side, sets the impact source back to tapping and clears the hook, so
        // the second case starts as the first did.
        Click(window->BbListenToReceive);
        Audio().ImpactSource = ImpactSourceType::isTapping;
        choose = nullptr;
    }
}

TEST_F(ListenButtons, AChosenFileIsPlayedNextAndShownWhenTheDialogOpensAgain)
{
    const std::string path = WriteToneFile("chosen", {44100, 16, 1, 2.5});
    choose = [&path](TFormAudioSource& dialog) {
        ChooseFile(dialog, path);
        // Read aside: the click returns before the file is read, and Close waits for it.
        EXPECT_TRUE(dialog.Reading());
        EXPECT_FALSE(dialog.BbOK->isEnabled());
        WaitForTheFile(dialog);
        EXPECT_TRUE(dialog.BbOK->isEnabled());
        dialog.BbOK->click();
    };
    Click(window->BbListenToSource, Qt::RightButton);
    EXPECT_EQ(Audio().SoundSource, SoundSourceType::ssWAV);
    // Clears the list of recordings asked for, so the empty list afterwards shows that the samples
    // came from the chosen file and not from a recording.
    fake.RecordingsAsked->clear();
    Click(window->BbListenToSource);
    EXPECT_EQ(Audio().SourceSamples(), 2u * 44100 - 1);
    EXPECT_TRUE(fake.RecordingsAsked->empty());

    choose = [](TFormAudioSource& dialog) { dialog.BbCancel->click(); };
    Click(window->BbListenToSource, Qt::RightButton);
    // Cancel stores nothing new, yet the dialog opens on item 3. The file choice made earlier with
    // OK was kept.
    EXPECT_EQ(shownSourceItem, 3);
    std::filesystem::remove(path);
}

TEST_F(ListenButtons, ARefusedFileLeavesWhiteNoise)
{
    struct Case {
        std::string Name;
        std::string Path;
        std::string Message;
    };
    // Each case pairs a file with the text its refusal must contain. The eight-bit file is written
    // here, and the missing one names a folder that does not exist.
    std::vector<Case> cases = {
        {"eight bits", WriteToneFile("eightbits", {44100, 8, 1, 2.0}), " is 44100 Hz and 8 bits."},
        {"missing", "/nonexistent/orvel_missing.wav", "Error opening file /nonexistent/orvel_missing.wav"},
    };
    const UnopenedFiles unopened("listen_buttons");
    for (const auto& f : unopened.Entries)
        cases.push_back({f.Name, f.Path, "Unable to open file " + f.Path + ": it is " + f.Reason});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        messages.Shown.clear();
        fake.Messages->clear();
        // Starting from pink makes the white result below a change caused by the refusal, not a
        // leftover.
        Audio().SoundSource = SoundSourceType::ssPink;
        choose = [&c](TFormAudioSource& dialog) {
            ChooseFile(dialog, c.Path);
            WaitForTheFile(dialog);
            dialog.BbOK->click();
        };
        Click(window->BbListenToSource, Qt::RightButton);
        // The file's own checks speak through the auralisation, the dialog's through the window.
        QStringList shown = messages.Shown;
        for (const std::string& text : *fake.Messages)
            shown << QString::fromStdString(text);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front().simplified().contains(QString::fromStdString(c.Message)))
            << shown.front().toStdString();
        // A refused file leaves white noise as the source, and no input file counts as valid.
        EXPECT_EQ(Audio().SoundSource, SoundSourceType::ssWhite);
        EXPECT_FALSE(Audio().inputFileValid());
    }
    // Removes the one file this test wrote, the eight-bit tone at index 0.
    std::filesystem::remove(cases[0].Path);
}

TEST_F(ListenButtons, CancelWhileAFileIsReadDropsIt)
{
    const std::string path = WriteToneFile("dropped", {44100, 16, 1, 2.0});
    Audio().SoundSource = SoundSourceType::ssPink;
    choose = [&path](TFormAudioSource& dialog) {
        ChooseFile(dialog, path);
        ASSERT_TRUE(dialog.Reading());
        dialog.accept(); // Close waits for the file
        // Accepting does not close the dialog while the file is read. Cancel then stops the
        // reading at once.
        EXPECT_TRUE(dialog.Reading());
        dialog.BbCancel->click();
        EXPECT_FALSE(dialog.Reading());
        QTest::qWait(300); // long enough for the reader to end and report
    };
    Click(window->BbListenToSource, Qt::RightButton);
    // The dropped file changes nothing: the source stays pink, no file counts as valid, and the
    // reader reports nothing.
    EXPECT_EQ(Audio().SoundSource, SoundSourceType::ssPink);
    EXPECT_FALSE(Audio().inputFileValid());
    EXPECT_TRUE(fake.Messages->empty());
    // The dialog kept by the window has its OK button enabled again for its next opening.
    EXPECT_TRUE(window->FormAudioSource->BbOK->isEnabled());
    std::filesystem::remove(path);
}

TEST_F(ListenButtons, TheDialogStoresItsChoicesOnCloseOnly)
{
    // Chooses speech, a gain of 10 and no ramp, then leaves by OK or by Cancel.
    const auto chooseAndLeave = [this](QPushButton* TFormAudioSource::*leave) {
        choose = [leave](TFormAudioSource& dialog) {
            // Source item 2 leads to speech, gain item 2 to a gain of 10, and ramp item 0 to a
            // ramp time of 0, as the checks after OK show.
            dialog.RGAudioSource->SetItemIndex(2);
            dialog.RGAudioGain->SetItemIndex(2);
            dialog.RGRampTime->SetItemIndex(0);
            (dialog.*leave)->click();
        };
        Click(window->BbListenToSource, Qt::RightButton);
    };
    chooseAndLeave(&TFormAudioSource::BbCancel);
    // After Cancel, the defaults stand: white noise, a gain of 1 and a ramp time of 3.
    EXPECT_EQ(Audio().SoundSource, SoundSourceType::ssWhite);
    EXPECT_EQ(Audio().Gain, 1);
    EXPECT_EQ(Audio().rampTime, 3);

    chooseAndLeave(&TFormAudioSource::BbOK);
    EXPECT_EQ(Audio().SoundSource, SoundSourceType::ssSpeech);
    EXPECT_EQ(Audio().Gain, 10);
    EXPECT_EQ(Audio().rampTime, 0);

    // The gain chosen stays through a playback, and the dialog shows it again.
    Click(window->BbListenToSource);
    Click(window->BbListenToSource);
    choose = nullptr;
    Click(window->BbListenToSource, Qt::RightButton);
    EXPECT_EQ(Audio().Gain, 10);
    EXPECT_EQ(shownGainItem, 2);
    EXPECT_EQ(shownSourceItem, 2);
}

TEST_F(ListenButtons, WithoutASoundDeviceTheUserIsToldAndNothingPlays)
{
    // The fake player refuses to start, as when no output device exists.
    player->FailToStart = true;
    Click(window->BbListenToSource);
    EXPECT_FALSE(Audio().Playing());
    EXPECT_EQ(messages.Shown, QStringList{"No sound output device was found."});
    // Both pictures stay idle after the failure.
    EXPECT_EQ(Images(), Pictures(ListenImage::SourceIdle, ListenImage::ReceivingIdle));
}

TEST_F(ListenButtons, TheReceivingSideNeedsAResult)
{
    // Marking the result as not calculated makes the receiving side refuse to play, with a single
    // message.
    window->CurrentResult.State = CalculationState::NotCalculated;
    Click(window->BbListenToReceive);
    EXPECT_FALSE(Audio().Playing());
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("not been calculated"));
}

TEST_F(ListenButtons, TheDialogsTakeTheirEnglishTexts)
{
    // Switches the program state to language 0, whose texts the dialogs and the tooltip are
    // checked against.
    SwitchLanguage(state, 0);
    const TFormAudioSource& source = *window->FormAudioSource;
    EXPECT_EQ(source.windowTitle(), "Source Properties");
    EXPECT_EQ(source.RGAudioSource->title(), "Sound source");
    EXPECT_EQ(source.RGAudioSource->ItemText(4), "Mic/Line in");
    EXPECT_EQ(source.RGImpactSource->ItemText(0), "Tapping Machine");
    // The OK button carries the text "Close".
    EXPECT_EQ(source.BbOK->text(), "Close");
    const TFmreceiverProperties& receiver = *window->FmreceiverProperties;
    EXPECT_EQ(receiver.windowTitle(), "Receiver Properties");
    EXPECT_EQ(receiver.RGAudioGain->title(), "Output Gain (dB)");
    EXPECT_EQ(receiver.RGAudioGain->ItemText(4), "+ 40 dB");
    EXPECT_EQ(window->BbListenToSource->toolTip(),
              "left click to hear the source, right click for properties");
}

TEST_F(ListenButtons, TheListenBoxesStandInThePictureEitherSideOfTheWall)
{
    EXPECT_TRUE(window->audio_ShowSourcesBox->isVisible());
    EXPECT_TRUE(window->audio_ListenFilteredBox->isVisible());
    const QRect picture = window->PictureWindow->rect();
    EXPECT_TRUE(picture.contains(window->audio_ShowSourcesBox->geometry()));
    EXPECT_TRUE(picture.contains(window->audio_ListenFilteredBox->geometry()));
    // The source box stands before the wall, the receiving box beside its far face, both
    // clear of the drawing as the picture shows it.
    const TPictureFit& fit = window->PictureWindow->Fit();
    const QRectF drawn = window->PictureWindow->DrawnBounds();
    // The source box ends at or left of the drawing's left edge. The receiving box starts at or
    // right of the receiving position and lies wholly right of the source box.
    EXPECT_LE(window->audio_ShowSourcesBox->geometry().right(), drawn.left());
    EXPECT_GE(window->audio_ListenFilteredBox->x(), fit.ToWidget(QPointF(window->CrossSection.ReceiveX, 0)).x());
    EXPECT_GT(window->audio_ListenFilteredBox->x(), window->audio_ShowSourcesBox->geometry().right());
}

} // namespace
