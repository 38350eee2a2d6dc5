#pragma once

class HubEnvironment;

// The three release stamps the login compares and the upgrade form shows:
// AppExeUpDate, this build's release; SqlDataUpDate, the release of the
// database scripts it carries (the same, as they travel inside it); and
// DBDetailsUpDate, the release the company database records, empty when
// it lacks a script of this build. With no company open it stays empty.
namespace ReleaseStamps {

void fill(HubEnvironment &env);

} // namespace ReleaseStamps
