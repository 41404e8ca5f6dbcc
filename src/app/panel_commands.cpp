// The menu commands of the application object: receive and send the
// configuration, silence, reset, the technician mode, the communication
// settings and the about box.
#include "app/application.h"
#include "common/error_mess.h"
#include "common/message_box.h"
#include "common/string_format.h"
#include "common/text_tables.h"
#include "editor/parameter_editor.h"

namespace kx700 {
namespace {

// The fault number that the panel commands show when no panel is connected. Receive and send
// return silently instead.
constexpr int kFaultNoPanel = 24;

// The wait cursor for as long as a command talks to the panel; the link
// engine keeps still meanwhile.
class PanelWork {
public:
  // The busy scope is a member, so it is built before the cursor changes. The destructor body
  // restores the cursor before that member ends. A null frame still keeps the engine busy, only
  // without a cursor.
  PanelWork(LinkEngine& engine, FrameHost* frame) : busy_(engine), frame_(frame) {
    if (frame_) frame_->BeginWaitCursor();
  }
  ~PanelWork() {
    if (frame_) frame_->EndWaitCursor();
  }
  // Not copyable: a copy would run the destructor a second time and restore one override cursor
  // more than was set.
  PanelWork(const PanelWork&) = delete;
  PanelWork& operator=(const PanelWork&) = delete;

private:
  LinkEngine::BusyScope busy_;
  FrameHost* frame_;
};

} // namespace

// The command is enabled only when it has a table row with a handler and its state for the current
// context says enabled. An unknown id gives false.
bool CPc_kx700App::IsCommandEnabled(int command) const {
  const CommandRow* row = FindCommand(command);
  return row && row->handler && CommandStateOf(command, commandContext()).enabled;
}

// The rule is checked again here, so a trigger that arrives after the rule stopped holding does
// nothing and returns false. The row lookup cannot fail after the check, which already found a row
// with a handler.
bool CPc_kx700App::Dispatch(int command) {
  if (!IsCommandEnabled(command)) return false;
  FindCommand(command)->handler(*this);
  return true;
}

// Returns true only when a full configuration was received and adopted. OnTestControls depends on
// this result before it opens the test window.
bool CPc_kx700App::ReceiveParameters() {
  if (!session().connected()) return false;
  if (!CheckVersionCompatibility(VersionCheckForm::Panel)) return false;
  MessageHost& host = seams_.messages;
  // A document that already holds data is replaced only after OK. Cancel returns before any
  // transfer.
  if (document_.HoldsData() &&
      host.Show({OrEmpty(GetMessage(1)), OrEmpty(GetText(3)), MessageButtons::OkCancel, MessageIcon::Question, {}}) !=
          MessageAnswer::Ok)
    return false;

  PanelWork work(engine_, frame_);
  // The transfer fills a configuration of its own: the document changes only
  // when all of it came.
  Configuration received;
  // On a failed transfer the frame is still told of a change, while the document itself keeps its
  // old configuration.
  if (!link_.ReceiveParameters(received, 0, false)) {
    if (frame_) frame_->DocumentChanged();
    return false;
  }
  // The stamp is the connected panel's number. Send and the test controls later compare the
  // document's source number with it.
  received.sourcePanelNumber = session().identification.panelNumber;
  // A stored panel version, when one exists, takes the place of the version that came with the
  // transfer.
  if (const auto panel = GetStoredPanelVersion()) received.version = *panel;

  if (HasExtendedRecords(EffectiveVersion(received.version, this))) {
    // The firmware versions of the periphery, for the dossier; what came
    // before a failed read is kept.
    PeripheryVersions versions;
    // Its result is not checked. Each optional part that was filled is copied at its block's
    // offset for the first entry: 16 bytes each for repeaters and relay cards, 2 for the power
    // supply.
    link_.ReadPeripheryVersions(versions);
    auto& blocks = received.fixedBlocks;
    if (versions.repeaters)
      std::copy_n(versions.repeaters->begin(), 16, blocks.repeater.bytes.begin() + RepeaterBlock::VersionOffset(0));
    if (versions.relayCards)
      std::copy_n(versions.relayCards->begin(), 16,
                  blocks.peripheryVersion.bytes.begin() + PeripheryVersionBlock::CardVersionOffset(0));
    if (versions.powerSupply)
      std::copy_n(versions.powerSupply->begin(), 2,
                  blocks.peripheryVersion.bytes.begin() + PeripheryVersionBlock::kPowerSupplyVersion);
  }
  // The configuration is moved into the controller, so received must not be used after this call.
  controller().AdoptReceivedConfiguration(std::move(received));
  ShowInformation(host, GetText(4), GetText(3));
  if (frame_) frame_->DocumentChanged();
  return true;
}

void CPc_kx700App::OnSendParameters() {
  if (!session().connected()) return;
  if (!CheckVersionCompatibility(VersionCheckForm::Panel)) return;
  // A negative source number means the document came from no panel, and no question is asked.
  const int source = document_.sourcePanelNumber;
  // For example, a document stamped with panel 3 while panel 5 is connected shows 3 and the
  // document's panel name, and only Yes goes on to send.
  if (source >= 0 && source != session().identification.panelNumber) {
    CError_Mess mess;
    const std::string text = StringPrintf("%s\n\n%d %s\n\n%s", OrEmpty(GetMessage(10)), source,
                                          document_.central.PanelName().c_str(), OrEmpty(GetText(50)));
    if (seams_.messages.Show({text, mess.QuestionCaption(10), MessageButtons::YesNo, MessageIcon::Exclamation, {}}) !=
        MessageAnswer::Yes)
      return;
  }
  {
    // This scope ends the wait cursor and busy state before the panel is forgotten. The panel is
    // also forgotten when the send failed.
    PanelWork work(engine_, frame_);
    if (link_.SendParameters(document_, 0, true, true)) {
      const bool relayCards = document_.central.RelayCards() > 0;
      // The success box is shown when there are no relay cards, no service windows, or the
      // periphery programming window did not open.
      if (!relayCards || !serviceWindows_ || !serviceWindows_->OpenPeriphProgramming())
        ShowInformation(seams_.messages, GetText(4), GetText(2));
    }
  }
  // The panel restarts with the new configuration: find it anew.
  engine_.ForgetPanel();
}

void CPc_kx700App::OnSilence() {
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  PanelWork work(engine_, frame_);
  link_.Silence(0);
}

void CPc_kx700App::OnReset() {
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  PanelWork work(engine_, frame_);
  link_.ResetPanel(0);
}

void CPc_kx700App::OnTechnicianMode() {
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  // The technician code is cleared before the toggle is tried, whether or not the panel accepts
  // it.
  engine_.ClearTechnicianCode();
  const bool on = session().identification.technicianMode;
  PanelWork work(engine_, frame_);
  // The engine's mode flips only when the panel accepted the request.
  if (link_.SetTechnicianMode(0, !on)) engine_.SetTechnicianMode(!on);
}

void CPc_kx700App::OnAnalogValues() {
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  if (serviceWindows_) serviceWindows_->OpenAnalogValues();
}

void CPc_kx700App::OnTestControls() {
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  // An open test window is left as it is, without asking again.
  if (serviceWindows_ && serviceWindows_->IsTestControlsOpen()) return;
  const int source = document_.sourcePanelNumber;
  // A document from no panel or from another panel leads to the offer to receive first. No, or a
  // failed receive, leaves the test window closed.
  if (source < 0 || source != session().identification.panelNumber) {
    CError_Mess mess;
    const std::string text = StringPrintf("%s\n\n%s", OrEmpty(GetText(134)), OrEmpty(GetMessage(11)));
    if (seams_.messages.Show({text, mess.QuestionCaption(11), MessageButtons::YesNo, MessageIcon::Exclamation, {}}) !=
        MessageAnswer::Yes)
      return;
    if (!ReceiveParameters()) return;
  }
  if (serviceWindows_) serviceWindows_->OpenTestControls();
}

void CPc_kx700App::OnPeriphery() {
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  PeripherySession periphery;
  {
    PanelWork work(engine_, frame_);
    // Block 0 opens the exchange; its content is not shown. The first
    // failure ends it with the link's fault box.
    for (const int block : {0, 32, 20, 19}) {
      const auto record = link_.ReadRecord16(block);
      if (!record) return;
      // Each answer is stored under its own block number, block 0 included.
      periphery.states.StoreAnswer(block, *record);
    }
  }
  const PanelIdentification& id = session().identification;
  periphery.panelMajor = id.firmwareMajor;
  periphery.panelMinor = id.firmwareMinor;
  periphery.panelBuild = id.firmwareBuild;
  // The dialog's version check runs through this callback later. It keeps the engine busy only for
  // that read and shows no wait cursor.
  periphery.readVersions = [this](PeripheryVersions& versions) {
    LinkEngine::BusyScope busy(engine_);
    return link_.ReadPeripheryVersions(versions);
  };
  // The wait cursor scope has ended, so the engine is idle while the user looks at the dialog,
  // except during a version read.
  seams_.dialogs.RunPeriphery(periphery);
}

void CPc_kx700App::OnSetDateTime() {
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  std::optional<std::array<std::uint8_t, 6>> panel;
  {
    PanelWork work(engine_, frame_);
    panel = link_.GetDateTime();
  }
  if (!panel) return;
  // The engine stays busy for as long as the dialog is open, but without a wait cursor, so nothing
  // else talks to the panel between the read and the write.
  LinkEngine::BusyScope busy(engine_);
  // The preset is derived from the panel's six clock bytes together with the PC clock's current
  // time.
  const auto chosen = seams_.dialogs.RunAdjustTime(ClockPreset(*panel, seams_.clock.Now()));
  // A value that is no date or time never reaches the panel.
  const auto bytes = chosen ? ToPanelClock(*chosen) : std::nullopt;
  if (!bytes) return;
  // The write gets its own wait cursor while the outer busy scope is still held.
  PanelWork work(engine_, frame_);
  link_.SetDateTime(*bytes);
}

void CPc_kx700App::OnPanelLanguage() {
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  std::optional<std::uint8_t> code;
  {
    PanelWork work(engine_, frame_);
    code = link_.GetLanguage();
  }
  if (!code) return;
  LinkEngine::BusyScope busy(engine_);
  // The dialog opens at the code the panel reported. The chosen int is sent as it is.
  const auto chosen = seams_.dialogs.RunPanelLanguage(*code);
  if (!chosen) return;
  PanelWork work(engine_, frame_);
  link_.SetLanguage(*chosen);
}

void CPc_kx700App::OnCommunicationSettings() {
  // The dialog opens at the port and rate last requested from the engine. Cancel changes nothing.
  const auto choice = seams_.dialogs.RunCommunicationSettings(engine_.requestedPort(), engine_.requestedBaud());
  if (!choice) return;
  // The next idle step opens the port chosen, even the same one when it is closed.
  engine_.RequestPort(choice->port, choice->baud);
}

void CPc_kx700App::OnEditParameters() {
  // The editor works on the document itself, not on a copy made here.
  ParameterEditor editor(document_, seams_.messages, seams_.clock);
  seams_.dialogs.RunParameterSheet(editor);
  // The document is marked modified only when Finish reports a change. The frame is told of a
  // change either way.
  if (editor.Finish()) controller_->SetModified(true);
  if (frame_) frame_->DocumentChanged();
}

void CPc_kx700App::OnLogbook() {
  constexpr int kLogbookEntries = 250;
  if (!session().connected()) return ShowFault(seams_.messages, kFaultNoPanel);
  {
    PanelWork work(engine_, frame_);
    // Up to 250 entries are read into the document. A failed read returns with no dialog.
    if (!link_.ReadLogbook(document_, kLogbookEntries, 0)) return;
  }
  // An empty logbook opens no dialog and shows no message.
  if (document_.logbook().empty()) return;
  seams_.dialogs.RunLogbook(
      {document_.logbook(), session().statusText, seams_.clock.Now(), seams_.messages, seams_.files, seams_.shell});
}

ReportSource CPc_kx700App::reportSource() const {
  // A missing controller gives an empty document name in the report.
  return {document_.configuration(), GetConfigurationVersion(), seams_.clock.Now(),
          controller_ ? controller_->DocumentName() : std::string()};
}

void CPc_kx700App::OnFilePrint() { seams_.dialogs.RunPrint(reportSource()); }

void CPc_kx700App::OnFilePrintPreview() { seams_.dialogs.RunPrintPreview(reportSource()); }

void CPc_kx700App::OnFilePrintSetup() { seams_.dialogs.RunPrintSetup(reportSource()); }

void CPc_kx700App::OnAppAbout() { seams_.dialogs.RunAbout(AboutTextsOf(session())); }

void CPc_kx700App::OnAppExit() {
  // The close goes through the frame's close event, so it can still be refused there.
  if (frame_) frame_->CloseMainWindow();
}

} // namespace kx700
