#include "lobby/account/ModuleUIAuthentication.h"

#include "core/net/GameClient.h"
#include "core/net/MessageError.h"
#include "core/net/ServerAddress.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/CoroutineHelper.h"
#include "core/util/GameTextHelper.h"
#include "core/util/TextFormat.h"
#include "lobby/account/AccountWidgets.h"
#include "lobby/account/LoginUIControl.h"
#include "lobby/account/RememberedAccount.h"
#include "lobby/account/SignInCommands.h"
#include "lobby/account/SignUpUIControl.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Time.h"
#include "platform/net/Base64.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/Platform.h"
#include "platform/services/SocialSignIn.h"
#include "platform/services/WebView.h"
#include "platform/store/Settings.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PopupManager.h"

#include <exception>
#include <optional>
#include <utility>

namespace lobby {
namespace {

void Busy(bool on) {
    shell::PopupManager::Instance()->TurnOnProcessingPanel(on);
}

float DurationOf(const engine::Ref<tween::TweenAnimation>& tween) {
    return tween ? tween->Duration() : 0.0f;
}

void Restart(const engine::Ref<tween::TweenAnimation>& tween) {
    if (tween) {
        tween->Restart();
    }
}

void PlayBackwards(const engine::Ref<tween::TweenAnimation>& tween) {
    if (tween) {
        tween->PlayBackwards();
    }
}

engine::Node* NodeOf(const engine::Ref<tween::TweenAnimation>& tween) {
    return tween ? &tween->GetNode() : nullptr;
}

services::SocialSignIn* SocialSdk() {
    services::SocialSignIn& social = services::Platform::Get<services::SocialSignIn>();
    return social.IsSupported() ? &social : nullptr;
}

void LogAppleError(const services::AppleError& error) {
    engine::Log::Error(core::Format("{0} {1}", error.code, error.description));
}

} // namespace

ModuleUIAuthentication::~ModuleUIAuthentication() = default;

void ModuleUIAuthentication::Start() {
    if (quickPlayBtn) {
        if (auto* button = quickPlayBtn->GetNode().GetComponent<ui::Button>()) {
            button->onClick.Connect(*this, [this] { OnClickQuickPlay(); });
        }
    }
    services::AppleSignIn& apple = services::Platform::Get<services::AppleSignIn>();
    if (apple.IsSupported()) {
        appleAuthManager = &apple;
    }
}

void ModuleUIAuthentication::Update(float /*deltaTime*/) {
    if (appleAuthManager) {
        appleAuthManager->Update();
    }
}

void ModuleUIAuthentication::SetActive(engine::Node* node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

void ModuleUIAuthentication::Show() {
    SetActive(signUpUIControl ? &signUpUIControl->GetNode() : nullptr, false);
    SetActive(loginUIControl ? &loginUIControl->GetNode() : nullptr, true);
    SetActive(forgetPassPanel.Get(), false);
    socialToken.clear();

    if (services::SocialSignIn* social = SocialSdk()) {
        if (social->IsInitialized()) {
            social->ActivateApp();
        } else {
            social->Init(engine::WhileAlive(*this, [this] { OnSocialInitComplete(); }),
                         engine::WhileAlive(*this, [this](bool shown) { OnSocialHideApp(shown); }));
        }
    }

    if (authenType == AuthenType::Login) {
        if (loginUIControl) {
            Restart(loginUIControl->guiAnim);
        }
        Restart(gatePosAnim);
        core::CoroutineHelper::DelayCall(*this, DurationOf(gatePosAnim), [this] { ReplayQuickPlayButton(); });
    }
}

void ModuleUIAuthentication::ReplayQuickPlayButton() {
    Restart(quickPlayBtn);
}

void ModuleUIAuthentication::OnSocialInitComplete() {
    services::SocialSignIn* social = SocialSdk();
    if (social && social->IsInitialized()) {
        social->ActivateApp();
    } else {
        engine::Log::Warning("Failed to initialize the social sign-in SDK");
    }
}

void ModuleUIAuthentication::OnSocialHideApp(bool shown) {
    engine::Time::SetTimeScale(shown ? 1.0f : 0.0f);
}

void ModuleUIAuthentication::OpenGuiElement(AuthenType target) {
    const AuthenType from = authenType;
    authenType = target;
    if (from == AuthenType::SignUp) {
        engine::Ref<tween::TweenAnimation> form = signUpUIControl ? signUpUIControl->guiAnim : nullptr;
        PlayBackwards(form);
        core::CoroutineHelper::DelayCall(*this, DurationOf(form), [this, target] {
            SetActive(signUpUIControl ? &signUpUIControl->GetNode() : nullptr, false);
            if (target != AuthenType::Login) {
                return;
            }
            SetActive(loginUIControl ? &loginUIControl->GetNode() : nullptr, true);
            SetActive(NodeOf(quickPlayBtn), true);
            if (loginUIControl) {
                Restart(loginUIControl->guiAnim);
            }
            Restart(quickPlayBtn);
        });
    } else if (from == AuthenType::Login && target == AuthenType::ForgotPassword) {
        OpenForgetPassPanel();
    } else if (from == AuthenType::Login) {
        engine::Ref<tween::TweenAnimation> form = loginUIControl ? loginUIControl->guiAnim : nullptr;
        PlayBackwards(form);
        PlayBackwards(quickPlayBtn);
        core::CoroutineHelper::DelayCall(*this, DurationOf(quickPlayBtn),
                                         [this] { SetActive(NodeOf(quickPlayBtn), false); });
        core::CoroutineHelper::DelayCall(*this, DurationOf(form), [this, target] {
            SetActive(loginUIControl ? &loginUIControl->GetNode() : nullptr, false);
            if (target == AuthenType::SignUp && signUpUIControl) {
                signUpUIControl->GetNode().SetActive(true);
                Restart(signUpUIControl->guiAnim);
            }
        });
    }
}

void ModuleUIAuthentication::OpenForgetPassPanel() {
    engine::Node* panel = forgetPassPanel.Get();
    if (!panel) {
        return;
    }
    panel->SetActive(true);
    auto* tween = panel->GetComponent<tween::TweenAnimation>();
    if (tween) {
        tween->Restart();
    }
    core::CoroutineHelper::DelayCall(*this, tween ? tween->Duration() : 0.0f, [this] { OpenForgetPassWebView(); });
}

void ModuleUIAuthentication::OpenForgetPassWebView() {
    engine::Node* panel = forgetPassPanel.Get();
    auto* tween = panel ? panel->GetComponent<tween::TweenAnimation>() : nullptr;
    const float seconds = tween ? tween->Duration() : 0.0f;
    if (!forgetPassWebView_) {
        forgetPassWebView_ = services::Platform::Get<services::WebView>().Create(account::WebPageFrame());
    }
    if (!forgetPassWebView_->Load(core::ServerAddress::ForgotPasswordUrl())) {
        shell::PopupManager::Instance()->OpenNotification(std::string(kPageRefused));
        return;
    }
    forgetPassWebView_->Show({true, services::ScreenEdge::Bottom, seconds});
}

void ModuleUIAuthentication::OnClickCloseForgetPass() {
    engine::Node* panel = forgetPassPanel.Get();
    auto* tween = panel ? panel->GetComponent<tween::TweenAnimation>() : nullptr;
    const float seconds = tween ? tween->Duration() : 0.0f;
    if (tween) {
        tween->PlayBackwards();
    }
    core::CoroutineHelper::DelayCall(*this, seconds, [this, seconds] {
        if (forgetPassWebView_) {
            forgetPassWebView_->Hide({true, services::ScreenEdge::Bottom, seconds});
            forgetPassWebView_.reset();
        }
        SetActive(forgetPassPanel.Get(), false);
        authenType = AuthenType::Login;
    });
}

void ModuleUIAuthentication::StartSequence(Slot slot, engine::Routine routine) {
    StopRoutine(sequenceSlots_[slot]);
    sequenceSlots_[slot] = StartRoutine(std::move(routine));
}

void ModuleUIAuthentication::ProcessLoginAccount(const std::string& user, const std::string& pass, bool remember) {
    Busy(true);
    StartLogin(core::LoginType::Account, user, pass, remember);
}

void ModuleUIAuthentication::StartLogin(core::LoginType type, std::string user, std::string pass, bool remember) {
    StartSequence(kLoginSlot, CrProcessLogin(type, std::move(user), std::move(pass), remember));
}

void ModuleUIAuthentication::OnClickQuickPlay() {
    Busy(true);
    StartSequence(kLoginSlot, CrProcessQuickPlay());
}

void ModuleUIAuthentication::ProcessSignUp(const std::string& user, const std::string& pass) {
    Busy(true);
    StartSignUp(user, pass);
}

void ModuleUIAuthentication::StartSignUp(std::string user, std::string pass) {
    StartSequence(kSignUpSlot, CrProcessSignUp(std::move(user), std::move(pass)));
}

bool ModuleUIAuthentication::CanSend() {
    core::GameClient* client = core::NetworkHub::Client();
    return client && client->GetSocket().IsOpen();
}

engine::Routine ModuleUIAuthentication::ConnectionStep() {
    if (!core::NetworkHub::Client()) {
        try {
            core::NetworkHub::CreateClient();
        } catch (const std::exception& e) {
            // An address the connection cannot use; the player is told and may try again.
            engine::Log::Error(std::string("Cannot make the game-server client: ") + e.what());
            core::NetworkHub::ShowAlert(core::kDisconnectText, false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (client && !client->GetSocket().IsOpen()) {
        co_await client->GetSocket().Connect();
    }
}

engine::Routine ModuleUIAuthentication::CrProcessLogin(core::LoginType type, std::string user, std::string pass,
                                                       bool remember) {
    co_await ConnectionStep();
    core::SessionState::LoginType = type;
    std::optional<core::CommandMessage> command;
    switch (type) {
    case core::LoginType::FaceBook:
        command = SignInCommands::LoginNew(socialToken);
        break;
    case core::LoginType::Account:
        command = SignInCommands::LoginEx(user, pass);
        break;
    case core::LoginType::Apple:
        command = SignInCommands::LoginApple(appleUserId, appleFullName, appleEmail, appleAuthCode);
        break;
    default:
        Busy(false);
        co_return;
    }
    if (!CanSend()) {
        co_await engine::NextFrame{};
        co_return;
    }
    core::NetworkHub::Client()->Send(
        std::move(*command), *this,
        [this, user, pass, remember](core::IncomingMessage& reply) { OnLoginReply(reply, user, pass, remember); },
        core::Reply::Awaited, core::Loading::Shown,
        [this](int status, const std::string&) { OnRequestFailed(status); });
}

engine::Routine ModuleUIAuthentication::CrProcessQuickPlay() {
    co_await ConnectionStep();
    core::CommandMessage command = SignInCommands::LoginNow();
    if (!CanSend()) {
        co_await engine::NextFrame{};
        co_return;
    }
    core::NetworkHub::Client()->Send(
        std::move(command), *this, [this](core::IncomingMessage& reply) { OnQuickPlayReply(reply); },
        core::Reply::Awaited, core::Loading::Shown,
        [this](int status, const std::string&) { OnRequestFailed(status); });
}

engine::Routine ModuleUIAuthentication::CrProcessSignUp(std::string user, std::string pass) {
    co_await ConnectionStep();
    core::CommandMessage command = SignInCommands::RegisterAccountEx(user, pass);
    if (!CanSend()) {
        co_await engine::NextFrame{};
        co_return;
    }
    // The account is new, so its sign-in is remembered; the busy overlay stays on until that reply.
    core::NetworkHub::Client()->Send(
        std::move(command), *this,
        [this, user, pass](core::IncomingMessage&) { StartLogin(core::LoginType::Account, user, pass, true); },
        core::Reply::Awaited, core::Loading::Shown,
        [this](int status, const std::string&) { OnRequestFailed(status); });
}

void ModuleUIAuthentication::OnRequestFailed(int status) {
    // A refusal and a lost connection have been shown by the connection already; a reply that never came is
    // told here. Either way the popup is usable again.
    Busy(false);
    if (status == core::kNoReplyStatus) {
        shell::PopupManager::Instance()->OpenNotification(std::string(kUnreadableReply));
    }
}

std::optional<LoginReply> ModuleUIAuthentication::ReadLoginReply(core::IncomingMessage& reply) {
    try {
        return LoginReply::Read(reply);
    } catch (const core::MessageError& e) {
        engine::Log::Error(std::string("Login reply not readable: ") + e.what());
        Busy(false);
        shell::PopupManager::Instance()->OpenNotification(std::string(kUnreadableReply));
        return std::nullopt;
    }
}

void ModuleUIAuthentication::EnterSession(const LoginReply& read) {
    core::SessionState::LoggedIn = true;
    core::SessionState::UserId = read.userId;
    shell::QJSceneManager::SceneManager::Instance()->LoadScene(shell::SceneId::Loading, true);
    Busy(false);
}

void ModuleUIAuthentication::OnLoginReply(core::IncomingMessage& reply, const std::string& user,
                                          const std::string& pass, bool remember) {
    // Read before anything is kept, so an unreadable reply changes nothing.
    std::optional<LoginReply> read = ReadLoginReply(reply);
    if (!read) {
        return;
    }
    core::GameTextHelper::SaveUserName(user);
    if (core::SessionState::LoginType == core::LoginType::Account) {
        if (remember) {
            RememberedAccount::Remember(pass);
        } else {
            RememberedAccount::Forget();
        }
    }
    EnterSession(*read);
}

void ModuleUIAuthentication::OnQuickPlayReply(core::IncomingMessage& reply) {
    if (std::optional<LoginReply> read = ReadLoginReply(reply)) {
        EnterSession(*read);
    }
}

void ModuleUIAuthentication::ProcessFacebookLogin() {
    services::SocialSignIn* social = SocialSdk();
    if (!social) {
        return;
    }
    if (socialToken.empty()) {
        social->LogInWithReadPermissions(
            {"public_profile", "email"},
            engine::WhileAlive(*this, [this](const services::SocialLoginResult& r) { OnFacebookLoginResult(r); }));
        return;
    }
    Busy(true);
    StartLogin(core::LoginType::FaceBook, "", "", false);
}

void ModuleUIAuthentication::OnFacebookLoginResult(const services::SocialLoginResult& result) {
    services::SocialSignIn* social = SocialSdk();
    if (!social || !result.LoggedIn()) {
        return;
    }
    std::optional<services::AccessToken> token = social->CurrentAccessToken();
    socialToken = token ? token->token : std::string();
    if (socialToken.empty()) {
        social->RefreshCurrentAccessToken(
            engine::WhileAlive(*this, [this](const services::SocialLoginResult& r) { OnFacebookTokenRefreshed(r); }));
        return;
    }
    Busy(true);
    StartLogin(core::LoginType::FaceBook, "", "", false);
}

void ModuleUIAuthentication::OnFacebookTokenRefreshed(const services::SocialLoginResult& result) {
    // The next press of the button signs in with it.
    socialToken = result.accessToken ? result.accessToken->token : std::string();
}

void ModuleUIAuthentication::ProcessAppleLogin() {
    if (!appleAuthManager) {
        return;
    }
    std::string savedUserId = store::Settings::Instance().GetString(kAppleUserIdKey);
    if (!savedUserId.empty()) {
        appleAuthManager->GetCredentialState(
            savedUserId,
            engine::WhileAlive(*this, [this](services::AppleCredentialState s) { OnAppleCredentialState(s); }),
            LogAppleError);
        return;
    }
    services::AppleLoginOptions options;
    options.fullName = true;
    options.email = true;
    appleAuthManager->LoginWithAppleId(
        options, engine::WhileAlive(*this, [this](const services::AppleCredential& c) { OnAppleCredential(c); }),
        LogAppleError);
}

void ModuleUIAuthentication::OnAppleCredentialState(services::AppleCredentialState state) {
    store::Settings& settings = store::Settings::Instance();
    if (state == services::AppleCredentialState::Authorized) {
        appleUserId = settings.GetString(kAppleUserIdKey);
        appleFullName = settings.GetString(kAppleFullNameKey);
        appleEmail = settings.GetString(kAppleEmailKey);
        StartSequence(kAppleSlot, ContinueAppleLogin());
        return;
    }
    core::NetworkHub::ShowAlert(std::string(kAppleIdExpired), false);
    for (std::string_view key : {kAppleUserIdKey, kAppleFullNameKey, kAppleEmailKey}) {
        settings.DeleteKey(key);
    }
}

void ModuleUIAuthentication::OnAppleCredential(const services::AppleCredential& credential) {
    if (credential.kind != services::AppleCredentialKind::AppleId) {
        return;
    }
    const services::AppleIdCredential& apple = credential.appleId;
    store::Settings& settings = store::Settings::Instance();
    appleUserId = apple.userId;
    settings.SetString(kAppleUserIdKey, appleUserId);
    const std::vector<uint8_t>& code = apple.authorizationCode;
    appleAuthCode = net::Base64(std::string_view(reinterpret_cast<const char*>(code.data()), code.size()));
    if (apple.fullName) {
        const services::PersonName& name = *apple.fullName;
        appleFullName = name.givenName + " " + name.middleName + " " + name.familyName;
        settings.SetString(kAppleFullNameKey, appleFullName);
    }
    if (!apple.email.empty()) {
        appleEmail = apple.email;
        settings.SetString(kAppleEmailKey, appleEmail);
    }
    settings.Save();
    StartSequence(kAppleSlot, ContinueAppleLogin());
}

engine::Routine ModuleUIAuthentication::ContinueAppleLogin() {
    co_await engine::EndOfFrame{};
    Busy(true);
    StartLogin(core::LoginType::Apple, "", "", false);
}

} // namespace lobby
