/*
 * Adds the service types to the registry, each under the text of its class name; a further service
 * type needs its own line here.
 */
#include "services/Register.h"

#include "platform/content/TypeRegistry.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/AnalyticManager.h"
#include "services/publisher/BrennixController.h"
#include "services/reminders/NotificationController.h"

void RegisterServices(TypeRegistry& types) {
    types.Add<AdsManager>("AdsManager");
    types.Add<AnalyticManager>("AnalyticManager");
    types.Add<PurchaseEventSender>("PurchaseEventSender");
    types.Add<BrennixController>("BrennixController");
    types.Add<NotificationController>("NotificationController");
}
