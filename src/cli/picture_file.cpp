#include "cli/picture_file.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include "raster/bmp_file.h"
#include "support/extension_match.h"

namespace vistel::cli {
namespace {

QImage to_image(const ui::Bitmap& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const ui::Color c = picture.pixel(x, y);
            line[x] = qRgb(ui::red_of(c), ui::green_of(c), ui::blue_of(c));
        }
    }
    return image;
}

PictureWrite write_png(const ui::Bitmap& picture, const std::string& out) {
    // QSaveFile writes beside the target and renames it into place on commit.
    QSaveFile file(QString::fromLocal8Bit(out.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return {false, "cannot write " + out + ": " + file.errorString().toStdString()};
    if (!to_image(picture).save(&file, "PNG") || !file.commit())
        return {false, "cannot write " + out + ": " + file.errorString().toStdString()};
    return {true, {}};
}

} // namespace

PictureWrite write_picture(const ui::Bitmap& picture, const std::string& out) {
    if (has_extension(out, ".png"))
        return write_png(picture, out);
    const ui::BmpStatus status = ui::save_bmp(picture, out);
    return {status.ok, status.message};
}

} // namespace vistel::cli
