// A gesture input: bytes read as the choices of a GestureRun on a small
// generated document. Every choice of the run (the document's items and
// linksets, each gesture and its objects) takes the next bytes, and the run
// ends when they run out. After every gesture the linkset invariants and the
// indexed answers must hold; at the end undoing everything must give back the
// opened document and redoing everything the end. The gesture fuzzer runs its
// inputs through this, and the replay test the inputs kept in
// tests/regression/gestures/, so that a kept input repeats the fuzzer's run.
// Free of GoogleTest and libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/session/Session.h"
#include "tests/support/GestureRun.h"

namespace gesture_input {

// Enough for long sequences; beyond this the bytes left are not read.
constexpr int kMostSteps = 200;

// The input as a source of choices: one byte for a choice of up to 256, two
// for larger ones; zero once the bytes have run out.
class Choices {
 public:
  Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int Pick(int count) {
    uint32 value = Next();
    if (count > 256) value = (value << 8) | Next();
    return static_cast<int>(value % static_cast<uint32>(count));
  }
  bool Exhausted() const { return at_ >= size_; }

 private:
  uint32 Next() { return at_ < size_ ? data_[at_++] : 0; }
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// One input's run in a session with the plug-ins loaded. The script goes to
// `scriptPath`, saved documents into `scratchFolder`.
class InputRun {
 public:
  InputRun(Session& session, const uint8_t* data, size_t size, const std::string& scriptPath,
           const std::string& scratchFolder)
      : choices_(data, size),
        run_(session, [this](int count) { return choices_.Pick(count); }, scriptPath, scratchFolder) {}
  InputRun(const InputRun&) = delete;
  InputRun& operator=(const InputRun&) = delete;

  // Generates the document, saves and opens it again, makes the gestures, then undoes and redoes them all; stops at
  // the first problem. The run's documents stay open.
  void Run() {
    auto failed = [&] { return !run_.Problems().empty(); };
    run_.Generate(nullptr);
    if (!failed()) run_.SaveAndOpenAgain();
    if (!failed()) run_.CheckInvariants("opening the generated document");
    for (int step = 1; step <= kMostSteps && !choices_.Exhausted() && !failed(); ++step) {
      run_.Step();
      run_.CheckInvariants("step " + std::to_string(step) + " (" + run_.LastGesture() + ")");
    }
    if (!failed()) run_.UndoAndRedoEverything();
    run_.EndScript();
  }

  const GestureRun& Gestures() const { return run_; }

 private:
  Choices choices_;
  GestureRun run_;
};

// Closes every open document (a run may leave a second one open), so that
// the next input starts as the first did; forgets the alerts' answers.
inline void CloseEveryDocument(Session& session) {
  for (IDataBase* db : session.Documents()) session.CloseDocument(db);
  session.Alerts().Clear();
}

}  // namespace gesture_input
