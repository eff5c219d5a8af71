// Records what a document's subject tells about host commands (the class and
// phase protocols), and lets a test act while it is told.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/notify/ISubject.h"
#include "tests/support/StandaloneObserver.h"

struct CommandNote {
  PMIID protocol;
  ClassID change;
  int32 state;           // the command's state while it was told
  ClassID commandClass;  // the class of the changed-by object
  friend bool operator==(const CommandNote&, const CommandNote&) = default;
  friend std::ostream& operator<<(std::ostream& out, const CommandNote& n) {
    return out << std::hex << "{protocol 0x" << n.protocol.Get() << ", change 0x" << n.change.Get() << ", state "
               << n.state << ", class 0x" << n.commandClass.Get() << "}" << std::dec;
  }
};

// Attached (regular kind) for the life of the recorder. Not a host object:
// it answers no interfaces and counts no references.
class CommandRecorder final : public StandaloneObserver {
 public:
  explicit CommandRecorder(IDataBase* db) : subject_(db, kDocumentRootUID, UseDefaultIID()) {
    for (PMIID protocol : kProtocols) subject_->AttachObserver(this, protocol, IID_IOBSERVER);
  }
  ~CommandRecorder() override {
    for (PMIID protocol : kProtocols) subject_->DetachObserver(this, protocol, IID_IOBSERVER);
  }
  CommandRecorder(const CommandRecorder&) = delete;
  CommandRecorder& operator=(const CommandRecorder&) = delete;

  const std::vector<CommandNote>& Notes() const { return notes_; }
  // Called with the index of each note, right after it is recorded.
  void OnNote(std::function<void(std::size_t)> act) { act_ = std::move(act); }

  void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) override {
    auto* command = static_cast<ICommand*>(changedBy);
    notes_.push_back({protocol, change, command ? command->GetCommandState() : -1, ::GetClass(command)});
    if (act_) act_(notes_.size() - 1);
  }

 private:
  static constexpr PMIID kProtocols[] = {IID_ICOMMANDCLASSNOTIFY, IID_ICOMMANDPHASENOTIFY};
  InterfacePtr<ISubject> subject_;
  std::vector<CommandNote> notes_;
  std::function<void(std::size_t)> act_;
};
