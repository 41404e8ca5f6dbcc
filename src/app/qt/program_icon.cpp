/*
 * Draws the program and document icons in code. Canvas gives a transparent premultiplied ARGB
 * image with an antialiased painter, scaled so every design is drawn in 64 units at any pixel
 * size. DrawPanel draws the panel's front in any square by scaling its 52-unit design. The program
 * icon places the panel at 6,6 and writes the product text on its display; the document icon puts
 * a 28-unit panel on a page with a folded corner. ProgramIcon collects the program image at six
 * sizes into one QIcon.
 */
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
    // Worked: size 16 gives a scale of 0.25, so the program icon's 52-unit panel at 6,6 covers 13
    // pixels from offset 1.5.
    painter.scale(size / 64.0, size / 64.0);
  }
  QImage image;
  QPainter painter;
};

// The panel's front in the square `panel`: its display and three lamps, the
// first lit. Where it stands 52 wide, the display is 36 by 18.
void DrawPanel(QPainter& p, const QRectF& panel) {
  // On the document icon's 28-wide panel, u is about 0.54, so the display is about 19 by 10 units.
  const double u = panel.width() / 52;
  const auto at = [&panel, u](double x, double y) { return panel.topLeft() + QPointF(x * u, y * u); };
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawRoundedRect(panel, 6 * u, 6 * u);
  p.setBrush(kWhite);
  p.drawRoundedRect(QRectF(at(8, 8), QSizeF(36 * u, 18 * u)), 2 * u, 2 * u);
  // The lamps sit on one row at 38 units down, at 14, 26 and 38 across; only the first is yellow.
  for (const double x : {14, 26, 38}) {
    p.setBrush(x == 14 ? kYellow : kWhite);
    p.drawEllipse(at(x, 38), 4 * u, 4 * u);
  }
}

} // namespace

QImage ProgramIconImage(int size) {
  Canvas canvas(size);
  QPainter& p = canvas.painter;
  DrawPanel(p, QRectF(6, 6, 52, 52));
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kRed);
  // The text box covers the display of the panel at 6,6: offset 6 plus 8 gives 14, and its size is
  // 36 by 18.
  p.drawText(QRectF(14, 14, 36, 18), Qt::AlignCenter, QStringLiteral("KX700"));
  // The painter is ended before the image is returned, so all the drawing is in it.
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
  DrawPanel(p, QRectF(18, 26, 28, 28));
  p.end();
  return canvas.image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

} // namespace kx700
