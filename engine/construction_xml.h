#pragma once

// The construction records as elements of the project file. A writer appends
// its element to the node it is given and returns it. A reader takes the
// record, the document and the position of its section (the root's children
// counted as the main window writes them); it reads into a copy and stores it
// only when the whole element was read, so on EngineError the record is left
// as it was.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"

#include <pugixml.hpp>

// The section of a project file that holds "Partition" and the layers.
constexpr int ConstructionSection = 1;

// "SoundField": appended to the header; read from root child `i`.
pugi::xml_node WriteSoundFieldXml(const TSoundFieldSettings& settings, pugi::xml_node parent);
void ReadSoundFieldXml(TSoundFieldSettings& settings, const pugi::xml_document& document, int i);

// "Partition": appended to "Construction"; read from root child 1.
pugi::xml_node WritePartitionXml(const TPartition& partition, pugi::xml_node parent);
void ReadPartitionXml(TPartition& partition, const pugi::xml_document& document);

// "Plate": one layer, appended to "Construction"; read from child `i` of root
// child 1 whatever its name. Lx, Ly and the list fields are not stored.
pugi::xml_node WritePlateXml(const TPlate& plate, pugi::xml_node parent);
void ReadPlateXml(TPlate& plate, const pugi::xml_document& document, int i);

// "Core": of a layer or of a cavity (inside its "Absorber"); read from the
// child "Core" of child `j` of root child `i`.
pugi::xml_node WriteCoreXml(const TCoreMaterial& core, pugi::xml_node parent);
void ReadCoreXml(TCoreMaterial& core, const pugi::xml_document& document, int i, int j);

// "Profile": of a layer; read from the child "Profile" of child `i` of root child 1.
pugi::xml_node WriteProfileXml(const TProfile& profile, pugi::xml_node parent);
void ReadProfileXml(TProfile& profile, const pugi::xml_document& document, int i);

// "Absorber": of a cavity or of the facing; read from the child "Absorber" of root child `i`.
pugi::xml_node WriteAbsorberXml(const TInfill& absorber, pugi::xml_node parent);
void ReadAbsorberXml(TInfill& absorber, const pugi::xml_document& document, int i);

// "Cavity": appended to the root; read from root child `i`. ArgonFilled is not stored.
pugi::xml_node WriteCavityXml(const TCavity& cavity, pugi::xml_node parent);
void ReadCavityXml(TCavity& cavity, const pugi::xml_document& document, int i);

// "Facing": appended to the root; read from root child `i`.
pugi::xml_node WriteFacingXml(const TFacingMaterial& facing, pugi::xml_node parent);
void ReadFacingXml(TFacingMaterial& facing, const pugi::xml_document& document, int i);

// "TriplePanel": the gaps, connections, stud spacings and resistances of the
// two cavities of a triple construction; appended to the root, read from root child `i`.
pugi::xml_node WriteTriplePanelXml(const TTriplePanel& construction, pugi::xml_node parent);
void ReadTriplePanelXml(TTriplePanel& construction, const pugi::xml_document& document, int i);

// "ReferenceSpectrum": bands 50 Hz to 5 kHz as "F50" ... "F5k"; the reader
// leaves the other bands as they were.
pugi::xml_node WriteReferenceSpectrumXml(const spectrum& reference, pugi::xml_node parent);
void ReadReferenceSpectrumXml(spectrum& reference, const pugi::xml_document& document, int i);

// Older files: one element per layer (child `i` of root child 1) holding
// "Material", "Core", "Profile" and "NumberOfLinings". The caller converts
// the result with ConvertOldMaterial.
void ReadOldMaterialXml(TOldMaterial& old, const pugi::xml_document& document, int i);
void ReadOldCoreXml(TOldMaterial& old, const pugi::xml_document& document, int i);
void ReadOldPlateXml(TPanels& old, const pugi::xml_document& document, int i);
