#pragma once
// Start-up hook: 60 frames a second, and the notification permission asked for once when it has
// not been granted. The answer is not waited for and changes nothing here.
class StaticInitial {
public:
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
    static void Init();
};
