#pragma once
// The maker's web addresses, all in one place.
#include <QString>
#include <QUrl>

namespace MakerWeb {

// The maker's web site; every page below hangs from it.
inline const QString kSiteBase = QStringLiteral("https://www.zelvo-farben.de");
// The maker's web colour-design service, opened at its home page.
inline const QString kDesignService = QStringLiteral("https://www.pivandor.de/");

inline QString page(const QString& path) { return kSiteBase + path; }

inline QString homePage() { return kSiteBase + QStringLiteral("/"); }
inline QString shadeSearch() { return page(QStringLiteral("/farbtonsuche")); }
inline QString sampleService() { return page(QStringLiteral("/musterservice")); }
inline QString newsAndUpdates() { return page(QStringLiteral("/zelvo-digital-updates")); }
inline QString designService() { return kDesignService; }

} // namespace MakerWeb
