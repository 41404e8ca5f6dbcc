// Draws the program's icon and its file type's icon as PNG files in the
// sizes of the hicolor icon theme, into <folder>/<size>x<size>/apps and
// <folder>/<size>x<size>/mimetypes, for installing beside the scalable ones.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "app/qt/program_icon.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1x%1").arg(size);
    for (const auto& [kind, name, image] :
         {std::tuple{"apps", "kx700", kx700::ProgramIconImage(size)},
          std::tuple{"mimetypes", "application-x-kx700-configuration", kx700::DocumentIconImage(size)}}) {
      const QString dir = root.filePath(folder + QLatin1Char('/') + QLatin1String(kind));
      const QString file = dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
      if (!QDir().mkpath(dir) || !image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
