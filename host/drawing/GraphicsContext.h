// What a drawing hands to whoever draws into it: the document being drawn and
// the port. Draw-event handlers take the port from the second field.
#pragma once

class IDataBase;
class IGraphicsPort;

struct GraphicsContext {
  IDataBase* database = nullptr;
  IGraphicsPort* port = nullptr;
};
