#include "app/qt/program_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kx700 {
namespace {

const QColor kRed(0xc6, 0x28, 0x28);
const QColor kWhite(0xfa, 0xfa, 0xfa);
const QColor kYellow(0xff, 0xeb, 0x3b);

// A transparent square of `size` pixels, painted in the 64 x 64 units of
// the icons' designs.
struct Canvas {
  explicit Canvas(int size) : image(size, size, QImage::Format_ARGB32_Premultiplied) {
    image.fill(Qt::transparent);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
  }
  QImage image;
  QPainter painter;
};

} // namespace

QImage ProgramIconImage(int size) {
  Canvas canvas(size);
  QPainter& p = canvas.painter;
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawRoundedRect(QRectF(6, 6, 52, 52), 6, 6);
  p.setBrush(kWhite);
  p.drawRoundedRect(QRectF(14, 14, 36, 18), 2, 2);
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(20, 44), 4, 4);
  p.setBrush(kWhite);
  p.drawEllipse(QPointF(32, 44), 4, 4);
  p.drawEllipse(QPointF(44, 44), 4, 4);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kRed);
  p.drawText(QRectF(14, 14, 36, 18), Qt::AlignCenter, QStringLiteral("KX700"));
  p.end();
  return canvas.image;
}

QImage DocumentIconImage(int size) {
  Canvas canvas(size);
  QPainter& p = canvas.painter;
  const QColor edge(0x75, 0x75, 0x75), fold(0xe0, 0xe0, 0xe0);
  QPen pen(edge, 2);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  QPainterPath page;
  page.moveTo(12, 4);
  page.lineTo(40, 4);
  page.lineTo(52, 16);
  page.lineTo(52, 60);
  page.lineTo(12, 60);
  page.closeSubpath();
  p.setBrush(kWhite);
  p.drawPath(page);
  QPainterPath corner;
  corner.moveTo(40, 4);
  corner.lineTo(40, 16);
  corner.lineTo(52, 16);
  corner.closeSubpath();
  p.setBrush(fold);
  p.drawPath(corner);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawRoundedRect(QRectF(18, 26, 28, 28), 4, 4);
  p.setBrush(kWhite);
  p.drawRoundedRect(QRectF(22, 30, 20, 9), 1.5, 1.5);
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(25, 46), 2.5, 2.5);
  p.setBrush(kWhite);
  p.drawEllipse(QPointF(32, 46), 2.5, 2.5);
  p.drawEllipse(QPointF(39, 46), 2.5, 2.5);
  p.end();
  return canvas.image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

} // namespace kx700
