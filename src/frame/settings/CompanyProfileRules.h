#pragma once

#include <QString>

// The company profile's rules that need no screen: how stored codes map to
// the form's choices and back, and what a tax-system private key must look
// like before it is stored or sent.
namespace CompanyProfileRules {

constexpr int kProductionPortal = 1;
constexpr int kSandboxPortal = 2;
// The operation number of the profile write.
constexpr int kWriteOperation = 8520;
// The number the central database expects with a template write.
constexpr int kTemplateUploadKey = 741852;
constexpr int kTemplateCount = 8;

// A stored portal of 1 is the production portal, anything else the sandbox.
int portalOf(int stored);
// The base address of a portal's API (a setting of the program).
QString portalAddress(int portal);
// Ts4UseTafsili: 0 or less shows the first structure (10), 10 and 11 their own.
int structureIndexOf(int stored);
int structureValueOf(int index);
// Ts4NewCodeAcc: 0 or less is kept as 10.
int newCodeAccOf(int stored);
// A PEM text in the PKCS #8 private-key form (its begin and end lines).
bool isPrivateKeyPem(const QString &text);
// The fiscal-memory check needs an id of at least 6 characters and a key.
bool fiscalCheckReady(const QString &memoryId, const QString &privateKey);

} // namespace CompanyProfileRules
