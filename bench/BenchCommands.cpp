// Running a command for a benchmark.
#include "bench/BenchCommands.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IUIDRefData.h"

// Answers kFailure when no command can be created. With a null target IUIDRefData isn't asked for,
// so commands that lack it can run too.
ErrorCode RunCommand(ClassID commandClass, const UIDList& items, UIDRef target) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
  if (!command) return kFailure;
  if (target != UIDRef::gNull) InterfacePtr<IUIDRefData>(command, IID_IUIDREFDATA)->Set(target);
  command->SetItemList(items);
  return CmdUtils::ProcessCommand(command);
}
