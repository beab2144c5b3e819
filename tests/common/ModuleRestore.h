#pragma once
// The module globals that tests change, each kept by one object and put back
// when it goes out of scope (a fixture member restores them even when an
// assertion fails).
#include "common/TestOverrides.h"
#include "data/CSFiles.h"
#include "engine/CMYKLookup.h"
#include "engine/ColorEngineSetup.h"
#include "engine/NumberFormat.h"
#include "engine/RGBSpaceConstants.h"

#include <QLocale>

// The registries of the collections, the group names and the collections' folder.
struct CollectionsRestore {
    Restore<CSFiles::Registry> systems{CSFiles::ColorSystems};
    Restore<CSFiles::Registry> rgbAtlases{CSFiles::RGBAtlases};
    Restore<CSFiles::Registry> cmykAtlases{CSFiles::CMYKAtlases};
    Restore<QStringList> groups{CSFiles::GroupNames};
    Restore<QString> folder{CSFiles::CSystemsFolder};
};

// The CMYK conversion book and the four CMYK books.
struct CMYKBooksRestore {
    Restore<std::vector<CMYKToLabColor>> big{CMYKBooks::CMYK2LabBig};
    Restore<std::vector<EasyColor>> k{CMYKBooks::Lab2CMYKArrayK};
    Restore<std::vector<EasyColor>> h{CMYKBooks::Lab2CMYKArrayH};
    Restore<std::vector<EasyColor>> n{CMYKBooks::Lab2CMYKArrayN};
    Restore<std::vector<EasyColor>> z{CMYKBooks::Lab2CMYKArrayZ};
};

// The locale of shown numbers.
class DisplayLocaleRestore {
public:
    DisplayLocaleRestore() : saved_(NumberFormat::displayLocale()) {}
    explicit DisplayLocaleRestore(const QLocale& locale) : DisplayLocaleRestore()
    {
        NumberFormat::setDisplayLocale(locale);
    }
    ~DisplayLocaleRestore() { NumberFormat::setDisplayLocale(saved_); }
    DisplayLocaleRestore(const DisplayLocaleRestore&) = delete;
    DisplayLocaleRestore& operator=(const DisplayLocaleRestore&) = delete;

private:
    QLocale saved_;
};

// The working space: observer and profile, and the matrices computed from
// them again once both are back.
class WorkingSpaceRestore {
public:
    WorkingSpaceRestore()
        : observer_(RGBSpaceConstants::Observer), profile_(RGBSpaceConstants::crtProfile),
          indexes_(RGBSpaceConstants::crtProfileIndexes)
    {
    }
    ~WorkingSpaceRestore()
    {
        RGBSpaceConstants::Observer = observer_;
        RGBSpaceConstants::crtProfile = profile_;
        RGBSpaceConstants::crtProfileIndexes = indexes_;
        ColorEngineSetup::SetCalibrationCore();
    }
    WorkingSpaceRestore(const WorkingSpaceRestore&) = delete;
    WorkingSpaceRestore& operator=(const WorkingSpaceRestore&) = delete;

private:
    int observer_;
    QString profile_;
    QString indexes_;
};
