#pragma once

// Shows the error report for a step of an exercise window that failed in a way nobody
// expected, once per window and operation in a run; other failures are only logged.
void InstallStepErrorReport();
