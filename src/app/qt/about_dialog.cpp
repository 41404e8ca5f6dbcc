/*
 * Builds the about box from the given texts. It lays out a product line, the program's version,
 * the panel's label and version, and a conflict line in a grid beside the 48-pixel program icon,
 * with a single OK button that accepts. The same label texts are then joined into the dialog's
 * accessible description, so a screen reader gets them in one piece.
 */
#include "app/qt/about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "app/qt/program_icon.h"
#include "common/qt/qt_text.h"

namespace kx700 {

CAboutDlg::CAboutDlg(const AboutTexts& texts, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("KX700 configuratie"));
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("programIcon"));
  icon->setPixmap(ProgramIcon().pixmap(48, 48));

  auto* grid = new QGridLayout;
  auto* maker = new QLabel(tr("Brandmeldcentrale KX700 - Quendar"), this);
  maker->setObjectName(QStringLiteral("product"));
  grid->addWidget(maker, 0, 0, 1, 2);
  auto* programLabel = new QLabel(QStringLiteral("PC-Zenvik"), this);
  grid->addWidget(programLabel, 1, 0);
  auto* program = new QLabel(ToQString(texts.programVersion), this);
  program->setObjectName(QStringLiteral("programVersion"));
  grid->addWidget(program, 1, 1);
  auto* panelLabel = new QLabel(ToQString(texts.panelLabel), this);
  panelLabel->setObjectName(QStringLiteral("panelLabel"));
  grid->addWidget(panelLabel, 2, 0);
  auto* panel = new QLabel(ToQString(texts.panelVersion), this);
  panel->setObjectName(QStringLiteral("panelVersion"));
  grid->addWidget(panel, 2, 1);
  auto* conflict = new QLabel(ToQString(texts.conflict), this);
  conflict->setObjectName(QStringLiteral("conflict"));
  grid->addWidget(conflict, 3, 0, 1, 2);

  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addLayout(grid, 1);
  // The box has only an OK button, wired to accept. Its text is set through tr, so it follows the
  // dialog's translation and not the style's default.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  setMinimumWidth(320);

  // A screen reader reads the dialog's lines with its title: the product,
  // the program's version and the panel's, and the warning.
  QStringList lines{maker->text(), programLabel->text() + QLatin1Char(' ') + program->text()};
  // The panel line is left out whenever its label is empty, even if the version text is not, and
  // the warning is left out when it is empty. The product and program lines are always read. Empty
  // labels still keep their grid cells.
  if (!panelLabel->text().isEmpty()) lines << panelLabel->text() + QLatin1Char(' ') + panel->text();
  if (!conflict->text().isEmpty()) lines << conflict->text();
  setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

} // namespace kx700
