/*
 * Tests QtMessageHost, which shows a message request as a modal QMessageBox and turns the button
 * pressed into a MessageAnswer. Show blocks until the box closes, so each test arms a catcher
 * through WhenBoxShows before calling it. The catcher checks the box and then closes it by a
 * button, Escape or accept. A last test checks the catcher itself: one whose box never came fails
 * its test, and it does not act on a box shown afterwards.
 */
#include "common/qt/qt_message_host.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/qt/when_modal_shows.h"

namespace kx700 {
namespace {

// Passes act to test::WhenModalShows, to run on the QMessageBox the test waits for; it must come
// before the Show that opens the box.
void WhenBoxShows(std::function<void(QMessageBox&)> act) { test::WhenModalShows<QMessageBox>(std::move(act)); }

TEST(QtMessageHost, ShowsTextCaptionButtonsAndIconAndReturnsTheChoice) {
  struct Case {
    MessageButtons buttons;
    MessageIcon icon;
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButton click;
    MessageAnswer answer;
  };
  // Error shows as Critical and Exclamation as Warning. Each case clicks a different button, so
  // all four answers are covered.
  const Case cases[] = {
      {MessageButtons::Ok, MessageIcon::Error, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok,
       MessageAnswer::Ok},
      {MessageButtons::OkCancel, MessageIcon::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question,
       QMessageBox::Cancel, MessageAnswer::Cancel},
      {MessageButtons::YesNo, MessageIcon::Exclamation, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
       QMessageBox::Yes, MessageAnswer::Yes},
      {MessageButtons::YesNoCancel, MessageIcon::Information, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Information, QMessageBox::No, MessageAnswer::No},
  };
  for (const auto& c : cases) {
    QtMessageHost host;
    bool checked = false;
    WhenBoxShows([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), QStringLiteral(u"Défaut 6"));
      EXPECT_EQ(box.text(), QStringLiteral(u"Instellen van de seriële poort mislukt.\nTweede regel"));
      EXPECT_EQ(box.standardButtons(), c.shown);
      EXPECT_EQ(box.icon(), c.shownIcon);
      checked = true;
      box.button(c.click)->click();
    });
    // The text and caption carry the single bytes \xEB and \xE9, which the box must show as ë and
    // é. The caption literal is split after \xE9 so that the hex escape does not take in the
    // following f.
    const MessageAnswer answer = host.Show({"Instellen van de seri\xEBle poort mislukt.\nTweede regel",
                                            "D\xE9"
                                            "faut 6",
                                            c.buttons,
                                            c.icon,
                                            {}});
    EXPECT_TRUE(checked);
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(QtMessageHost, EscapeGivesCancelOrNo) {
  // Escape gives Cancel where the box has one, No for a Yes/No box, and Ok for a box with only Ok.
  const std::pair<MessageButtons, MessageAnswer> cases[] = {
      {MessageButtons::OkCancel, MessageAnswer::Cancel},
      {MessageButtons::YesNo, MessageAnswer::No},
      {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
      {MessageButtons::Ok, MessageAnswer::Ok},
  };
  for (auto [buttons, expected] : cases) {
    QtMessageHost host;
    WhenBoxShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(host.Show({"?", "Aandacht 1", buttons, MessageIcon::Question, {}}), expected);
  }
}

TEST(QtMessageHost, BoxBelongsToItsOwner) {
  QWidget owner;
  owner.show();
  QtMessageHost host;
  QWidget* parent = nullptr;
  WhenBoxShows([&](QMessageBox& box) {
    parent = box.parentWidget();
    box.accept();
  });
  host.Show({"text", "caption", MessageButtons::Ok, MessageIcon::Information, OwnerOf(&owner)});
  EXPECT_EQ(parent, &owner);
}

} // namespace
} // namespace kx700

namespace kx700 {
namespace {

// This counter sits at namespace scope because the statement given to EXPECT_NONFATAL_FAILURE
// cannot refer to local variables; it stays 0 unless an ended catcher acts.
int actedOnBox = 0;

// A test's box catcher ends with the test: a box that never came fails that
// test, and a box shown later is left alone.
TEST(WhenModalShows, ACatcherEndsWithItsTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test::WhenModalShows<QMessageBox>([](QMessageBox&) { ++actedOnBox; });
        test::EndCatchers();
      },
      "the QMessageBox this test waited for never came");
  QMessageBox later(QMessageBox::Information, "KX700", "later");
  // The single-shot timer accepts the later box after 50 ms, so exec returns with no catcher
  // involved.
  QTimer::singleShot(50, &later, &QMessageBox::accept);
  later.exec();
  EXPECT_EQ(actedOnBox, 0);
}

} // namespace
} // namespace kx700
