#pragma once

// Points the core flow's service hooks at the service components (ads, analytics, remote values) and
// at the stand-in of the bottom ad zone, which records its calls until it is built.
class ServiceHooksInstaller {
public:
    static void Install();
    static void Uninstall();
};
