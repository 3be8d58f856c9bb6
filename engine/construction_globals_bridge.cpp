// Transitional: the value interface of the calculation and the project file
// over the global records, until the models take their records as parameters.

#include "engine/calculation_core.h"
#include "engine/construction_state.h"
#include "engine/default_cavities.h"
#include "engine/double_panel.h"
#include "engine/floor_cover_improvement.h"
#include "engine/interface_texts.h"
#include "engine/job_info.h"
#include "engine/leak_models.h"
#include "engine/notifier.h"
#include "engine/program_state.h"
#include "engine/project_file.h"
#include "engine/rain_records.h"
#include "engine/simple_room.h"

#include <vector>

namespace {

// The text Notify compares incoming messages against and NoticeText returns for NoTripleRainModel;
// the two uses must stay identical for a notice to map back to the same message.
constexpr std::string_view TripleRainText = "Sorry triple constructions not working yet for rain noise";

// LoadGlobals and CaptureGlobals copy the same seventeen fields between a TConstruction and the
// global records of the same names. A field added to TConstruction must be added to both, or a
// calculation would not see it and a capture would drop it.
void LoadGlobals(const TConstruction& c)
{
    Panels = c.Panels;
    Cavities = c.Cavities;
    FacingMaterial = c.FacingMaterial;
    Partition = c.Partition;
    SoundFieldSettings = c.SoundFieldSettings;
    Joists = c.Joists;
    CurrentFloorCover = c.CurrentFloorCover;
    LeakageParameters = c.LeakageParameters;
    PartitionHasLeaks = c.PartitionHasLeaks;
    TMechelaperture = c.TMechelaperture;
    TMechelslit = c.TMechelslit;
    CurrentRainFall = c.CurrentRainFall;
    LaboratoryRainDrops = c.LaboratoryRainDrops;
    ReceivingRoom = c.ReceivingRoom;
    UserReference1 = c.UserReference1;
    UserReference2 = c.UserReference2;
    CurrentJob = c.CurrentJob;
}

TConstruction CaptureGlobals()
{
    TConstruction c;
    c.Panels = Panels;
    c.Cavities = Cavities;
    c.FacingMaterial = FacingMaterial;
    c.Partition = Partition;
    c.SoundFieldSettings = SoundFieldSettings;
    c.Joists = Joists;
    c.CurrentFloorCover = CurrentFloorCover;
    c.LeakageParameters = LeakageParameters;
    c.PartitionHasLeaks = PartitionHasLeaks;
    c.TMechelaperture = TMechelaperture;
    c.TMechelslit = TMechelslit;
    c.CurrentRainFall = CurrentRainFall;
    c.LaboratoryRainDrops = LaboratoryRainDrops;
    c.ReceivingRoom = ReceivingRoom;
    c.UserReference1 = UserReference1;
    c.UserReference2 = UserReference2;
    c.CurrentJob = CurrentJob;
    return c;
}

// Members initialise in declaration order, so the snapshot is taken as the object is made. The
// destructor puts back the project records, the construction and both settings, so every function
// below can overwrite the globals and still leave them as found, on return or on an exception.
struct SavedGlobals {
    TConstruction Construction = CaptureGlobals();
    TProjectRecords Project = TProjectRecords::Capture();
    bool LamWindle = UseLamWindle;
    std::uint8_t Standard = EvaluationStandard;
    ~SavedGlobals()
    {
        Project.Commit();
        LoadGlobals(Construction);
        UseLamWindle = LamWindle;
        EvaluationStandard = Standard;
    }
};

// Installs itself as the notifier for its lifetime and reinstalls the previous one on destruction.
// Copying is deleted so that no second destructor restores the notifier again.
class NoticeCollector : public Notifier {
  public:
    NoticeCollector() : previous_(SetNotifier(this)) {}
    ~NoticeCollector() override { SetNotifier(previous_); }
    NoticeCollector(const NoticeCollector&) = delete;
    NoticeCollector& operator=(const NoticeCollector&) = delete;
    void Notify(const std::string& message) override
    {
        // Any message matching neither known text is recorded as SlitHeightLimited.
        if (message == InterfaceTexts.txtTripleImpactCalculationsMasonsFSNMounts)
            Notices.push_back(CalculationNotice::TripleImpactOnResilientMounts);
        else if (message == TripleRainText)
            Notices.push_back(CalculationNotice::NoTripleRainModel);
        else
            Notices.push_back(CalculationNotice::SlitHeightLimited);
    }
    std::vector<CalculationNotice> Notices;

  private:
    Notifier* previous_;
};

// Loads a whole project into the globals: the construction, the program state, both shown
// reference spectra and the project's triple panel at slot ProjectTriplePanel.
void CommitProject(const TProject& project)
{
    LoadGlobals(project.Construction);
    ProgramState = project.State;
    ReferenceSpectrum = project.ReferenceShown1;
    ReferenceSpectrum2 = project.ReferenceShown2;
    TriplePanels[ProjectTriplePanel] = project.Triple;
}

TProject CaptureProject()
{
    TProject p;
    p.Construction = CaptureGlobals();
    p.State = ProgramState;
    p.ReferenceShown1 = ReferenceSpectrum;
    p.ReferenceShown2 = ReferenceSpectrum2;
    p.Triple = TriplePanels[ProjectTriplePanel];
    return p;
}

} // namespace

// `notices` is declared after `saved`, so the notifier is restored before the globals are. The
// panel records are copied into the result before `saved` restores the globals. An exception from
// the calculation propagates, with the globals still restored.
TCalculationResult Recalculate(const TConstruction& construction, const TCalculationSettings& settings,
                               const TCalculationRequest& request)
{
    SavedGlobals saved;
    LoadGlobals(construction);
    UseLamWindle = settings.UseLamWindle;
    EvaluationStandard = settings.EvaluationStandard;
    TCalculationResult result;
    NoticeCollector notices;
    Recalculate(request, result);
    result.Notices = notices.Notices;
    result.DoublePanels = DoublePanels;
    result.TriplePanels = TriplePanels;
    result.FloorDoublePanel = FloorDoublePanel;
    // LeakTL is copied only when the calculation reports that a leak was applied; otherwise the
    // result keeps its default.
    if (result.LeakApplied)
        result.LeakTL = LeakageParameters.LeakTL;
    return result;
}

// Runs the calculation only for what it writes into the records, and captures them back into
// `construction`. Exceptions are swallowed, so the records are captured as far as the calculation
// got. The result and notices are discarded.
void PrepareForModels(TConstruction& construction, const TCalculationRequest& request)
{
    SavedGlobals saved;
    LoadGlobals(construction);
    NoticeCollector notices;
    TCalculationResult result;
    try {
        Recalculate(request, result);
    } catch (...) {
    }
    construction = CaptureGlobals();
}

// The inverse of Notify's mapping. A value outside the three cases gives an empty string.
std::string NoticeText(CalculationNotice notice)
{
    switch (notice) {
    case CalculationNotice::TripleImpactOnResilientMounts:
        return InterfaceTexts.txtTripleImpactCalculationsMasonsFSNMounts;
    case CalculationNotice::NoTripleRainModel:
        return std::string(TripleRainText);
    case CalculationNotice::SlitHeightLimited:
        return SlitHeightLimitMessage();
    }
    return {};
}

// Each project-file function below commits the given project into the globals, calls the
// global-record function of the same name and relies on `saved` to restore the globals afterwards.
void WriteProjectDocument(pugi::xml_document& document, const TProject& project)
{
    SavedGlobals saved;
    CommitProject(project);
    WriteProjectDocument(document);
}

void SaveProjectFile(const std::filesystem::path& path, const TProject& project)
{
    SavedGlobals saved;
    CommitProject(project);
    SaveProjectFile(path);
}

std::string ProjectFingerprint(const TProject& project)
{
    SavedGlobals saved;
    CommitProject(project);
    return ProjectFingerprint();
}

// The document is read over the records of `current`. The project, file version, release and older
// layers are taken from the globals before `saved` restores them.
TProjectOpenResult ReadProjectDocument(const pugi::xml_document& document, const TProject& current)
{
    SavedGlobals saved;
    CommitProject(current);
    TProjectOpenResult result = ReadProjectDocument(document);
    result.Project = CaptureProject();
    result.Version = FileVersion;
    result.Release = FileRelease;
    result.OlderLayers = OldPanels;
    return result;
}

TProjectOpenResult OpenProjectFile(const std::filesystem::path& path, const TProject& current)
{
    SavedGlobals saved;
    CommitProject(current);
    TProjectOpenResult result = OpenProjectFile(path);
    result.Project = CaptureProject();
    result.Version = FileVersion;
    result.Release = FileRelease;
    result.OlderLayers = OldPanels;
    return result;
}

// Absorbers is not part of what SavedGlobals restores. So Absorbers[0] is swapped for
// firstAbsorber while the global routine builds the cavities, then put back by hand. The global
// Cavities it overwrote are restored by `saved`.
void SetDefaultCavities(std::array<TCavity, 8>& cavities, const TInfill& firstAbsorber)
{
    SavedGlobals saved;
    const TInfill absorber = Absorbers[0];
    Absorbers[0] = firstAbsorber;
    SetDefaultCavities();
    cavities = Cavities;
    Absorbers[0] = absorber;
}
