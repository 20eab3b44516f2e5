#include "support/modal.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

DuringNextModal::DuringNextModal(std::function<void(QWidget&)> callback) : callback_(std::move(callback)) {
  // Polled rather than fired once, because the modal loop starts only after the window has opened.
  poll_.setInterval(0);
  QObject::connect(&poll_, &QTimer::timeout, [this] { RunIfModal(); });
  poll_.start();
}

void DuringNextModal::RunIfModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  poll_.stop();
  ran_ = true;
  const QPointer<QWidget> window = modal;
  callback_(*modal);
  if (window && window->isVisible()) {
    ADD_FAILURE() << "The modal window was left open; closing it.";
    window->close();
  }
}
