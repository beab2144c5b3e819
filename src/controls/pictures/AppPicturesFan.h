#pragma once
// The colour fan's pictures in the picture store: the 48 fold masks
// "f0000" to "f1983" (petal angle code, then the fold state).
#include <QImage>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace AppPictures {

std::vector<std::pair<QString, std::function<QImage()>>> fanPictures();

} // namespace AppPictures
