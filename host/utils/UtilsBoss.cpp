/*
 * Forwards each utility query to the Session and keeps nothing itself.
 */
#include "host/utils/UtilsBoss.h"

#include "host/session/Session.h"

IPMUnknown* UtilsBoss::QueryUtils(PMIID iid) { return Session::Get().QueryUtils(iid); }
